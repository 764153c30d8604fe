#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;

// A button that announces content to come in a hosted pop-up over the games list.
class ComingSoon : public Component {
public:
    std::string pop_path;
    Ref<GameObject> game_list;

    void POP_COMING_SOON();
    void OnPointerClick(const PointerEvent&) override { POP_COMING_SOON(); }
    const MethodTable& Methods() const override;
};

}  // namespace bix
