#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Animator;

// A tap sets the named state trigger on an animator.
class Tutorial_NextPrev : public Component {
public:
    std::string state;
    Ref<Animator> anim;
    void OnPointerClick(const PointerEvent&) override;
};

}  // namespace bix
