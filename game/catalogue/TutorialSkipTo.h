#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Animator;

// A tap sets a trigger on the slides' animator.
class TutorialSkipTo : public Component {
public:
    Ref<Animator> anim;
    std::string trigger;
    void OnPointerClick(const PointerEvent&) override;
};

}  // namespace bix
