#include "core/ui/AnimMouseTrigger.h"

#include "platform/anim/Animator.h"

namespace bix {

void AnimMouseTrigger::OnPointerDown(const PointerEvent&) {
    if (auto* a = GetComponent<Animator>()) a->SetTrigger(trigger);
}

}  // namespace bix
