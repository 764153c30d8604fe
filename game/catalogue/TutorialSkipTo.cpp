/*
 * A tap does nothing while the animator or the trigger name is unset.
 */
#include "game/catalogue/TutorialSkipTo.h"

#include "platform/anim/Animator.h"

namespace bix {

void TutorialSkipTo::OnPointerClick(const PointerEvent&) {
    if (anim && !trigger.empty()) anim->SetTrigger(trigger);
}

}  // namespace bix
