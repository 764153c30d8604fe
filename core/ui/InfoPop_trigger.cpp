/*
 * Answers a tap with either the experience panel or the tooltip, the latter with effect 4 and the
 * press animation.
 */
#include "core/ui/InfoPop_trigger.h"

#include "core/startup/SceneNames.h"
#include "core/ui/AudioController.h"
#include "core/ui/InfoPopup.h"
#include "core/ui/pop.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

namespace bix {

const MethodTable& InfoPop_trigger::Methods() const {
    static const auto table = MethodTable::Of<InfoPop_trigger>({{"TRIGGER", &InfoPop_trigger::TRIGGER}});
    return table;
}

void InfoPop_trigger::TRIGGER() {
    // All three conditions must hold, so in the menu btn_info still gets the tooltip for this same
    // text.
    if (text_idx == "PopUps/exp" && SceneManager::activeIndex() == kMenuScene &&
        gameObject().name != "btn_info") {
        // With a pop-up already open the tap does nothing, as the return applies either way.
        if (pop::_pop && pop::_pop->pop_open <= 0) pop::_pop->OpenPop(10);
        return;
    }
    if (AudioController::_AudioControl) AudioController::_AudioControl->ShootThis(4);
    if (InfoPopup::_pop) InfoPopup::_pop->Pop(transform().position(), pin_percentage, text_idx, upside_down);
    if (auto* a = GetComponent<Animator>()) a->SetTrigger(trigger);
}

}  // namespace bix
