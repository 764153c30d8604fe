#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;

// Hides a games-page button's drawings once the button has scrolled up under the filter button and
// shows them again when it comes back down, so they never show over the page's header.
class GameBarInfo : public Component {
public:
    // Height above the screen's centre, as a share of half the screen, from which the drawings hide.
    static constexpr float kTop = 0.67f;

    std::vector<Ref<GameObject>> svgs;
    bool up = false;

    void Update() override;
    // The height that Update compares with kTop: this object's, as a share of half the screen.
    float Height() const;
};

}  // namespace bix
