/*
 * Plays a button's press animation and tap sound on request, with TRIGGER also reachable by name
 * through the method table.
 */
#include "core/ui/AnimTrigger.h"

#include "core/profile/Bix.h"
#include "core/ui/AudioController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"

namespace bix {

void AnimTrigger::TRIGGER() {
    // Only a strictly higher lock refuses: with popup_b at 1, a popup_block of 1 passes and 2
    // returns.
    if (Bix::_bix && Bix::_bix->popup_block > popup_b) return;
    if (auto* a = GetComponent<Animator>()) {
        a->set_enabled(true);
        a->SetTrigger(trigger);
    }
    if (AudioController::_AudioControl) AudioController::_AudioControl->ShootThis(1);
}

void AnimTrigger::OnPointerDown(const PointerEvent&) {
    Log("Do Click");
}

const MethodTable& AnimTrigger::Methods() const {
    static const MethodTable table = MethodTable::Of<AnimTrigger>({{"TRIGGER", &AnimTrigger::TRIGGER}});
    return table;
}

}  // namespace bix
