#pragma once
#include <string>

#include "minigames/toucans/ToucansJungleRules.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Animator;
class GameObject;
class ToucansJungle;

// An edge slot of the jungle board: it takes the tap that names the exit, and judges the ball's arrival.
class sPoints_MB : public Component {
public:
    bool active = false;  // open for a tap; an open slot ignores the ball
    bool input = false;   // tapped in this throw
    Ref<ToucansJungle> Control;
    Ref<Animator> anim;
    std::string Audio;       // the catch sound
    bool clickable = false;  // a tap is still taken
    Ref<GameObject> BixFed;  // the lifesaver shown at the tapped slot
    ToucansSlot slot;        // which slot of the ring this is

    void ResetAnim() {}

    void OnEnable() override;
    void Update() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnTriggerEnter2D(Collider2D& other) override;

private:
    bool first_ = true;
};

}  // namespace bix
