#pragma once
#include <string>

#include "platform/core/Component.h"

namespace bix {

// A button's way to play an animation: the trigger fires unless a modal above popup_b holds the lock.
class AnimTrigger : public Component {
public:
    std::string trigger = "PRESS";
    int popup_b = 0;
    void TRIGGER();
    void OnPointerDown(const PointerEvent&) override;
    const MethodTable& Methods() const override;
};

}  // namespace bix
