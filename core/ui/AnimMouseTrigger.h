#pragma once
#include <string>

#include "platform/core/Component.h"

namespace bix {

// A tap fires a trigger on the object's animator.
class AnimMouseTrigger : public Component {
public:
    std::string trigger = "PRESS";
    void OnPointerDown(const PointerEvent&) override;
};

}  // namespace bix
