/*
 * A tap does nothing while the animator or the state name is unset.
 */
#include "game/catalogue/Tutorial_NextPrev.h"

#include "platform/anim/Animator.h"

namespace bix {

void Tutorial_NextPrev::OnPointerClick(const PointerEvent&) {
    if (anim && !state.empty()) anim->SetTrigger(state);
}

}  // namespace bix
