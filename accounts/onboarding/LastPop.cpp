/*
 * Runs the closing pop of the tutorial. Answers build up a total held by the pop itself, and that
 * total reaches the profile only when the player leaves. Reward can then be called in any slot
 * order, while IrseTuto does the final steps in sequence: pay, raise the level, refill the lives,
 * mark the tutorial finished and load the boot scene.
 */
#include "accounts/onboarding/LastPop.h"

#include "core/profile/Bix.h"
#include "core/profile/LevelTable.h"
#include "core/profile/TutorialProgress.h"
#include "core/startup/SceneNames.h"
#include "core/ui/AudioController.h"
#include "core/ui/TopUI.h"
#include "platform/anim/TweenPosition.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Label.h"
#include "platform/ui/LocalizedLabel.h"

namespace bix {

const MethodTable& LastPop::Methods() const {
    static const auto table = MethodTable::Of<LastPop>({{"IrseTuto", &LastPop::IrseTuto}});
    return table;
}

void LastPop::Start() {
    if (AudioController* a = AudioController::_AudioControl.get()) a->ShootThis("audio/onboarding/end.ogg");
    ShowCounter();
}

void LastPop::OnEnable() {
    const Bix* bix = Bix::_bix.get();
    if (!bix) return;
    const std::string n = std::to_string(bix->get_level());
    if (Label* l = level.get()) l->set_text(n);
    if (LocalizedLabel* d = desc.get()) {
        d->argument = n;
        d->Refresh();
    }
}

int LastPop::ReachEndLevel(Bix& bix) {
    const int need = LevelTable::At(2).start;
    // Adds just the missing part: if level 2 started at 100 and the player had 30, it would add
    // 70. A player already at level 2, or already holding enough experience, gets nothing.
    if (bix.get_level() < 2 && bix.get_exp() < need) bix.add_exp(need - bix.get_exp());
    return bix.get_level();
}

bool LastPop::paid(int slot) const {
    return slot >= 0 && slot < kSlots && paid_[static_cast<size_t>(slot)];
}

void LastPop::Reward(int slot) {
    if (slot < 0 || slot >= kSlots || paid(slot)) return;
    // The slot is marked before anything is added, so a second answer to the same question stops
    // at the check above.
    paid_[static_cast<size_t>(slot)] = true;
    totalZanuis += valorExtorsion;
    // The mark is optional: with fewer marks than slots the answer still counts, only without its
    // picture.
    if (slot < static_cast<int>(L_Zanuis.size()) && L_Zanuis[static_cast<size_t>(slot)])
        L_Zanuis[static_cast<size_t>(slot)]->SetActive(true);
    if (AudioController* a = AudioController::_AudioControl.get()) a->ShootThis(6);
    ShowCounter();
}

void LastPop::ShowCounter() {
    if (Label* l = counter.get())
        l->set_text(std::to_string(totalZanuis) + "/" + std::to_string(valorExtorsion * kSlots));
}

void LastPop::SumarZanuis() {
    // The total is not cleared here, so the caller has to reset it or a second call pays again.
    if (Bix* bix = Bix::_bix.get(); bix && totalZanuis > 0) bix->add_zanuis(totalZanuis);
}

void LastPop::IrseTuto() {
    Bix* bix = Bix::_bix.get();
    SumarZanuis();
    totalZanuis = 0;  // paid once, even if the button is pressed again before the scene changes
    if (bix) {
        // Already raised when the pop opened; again here for a way out that never opened it.
        ReachEndLevel(*bix);
        bix->GetSetExp("set");
        bix->tuto = false;
        bix->SetLifes(bix->get_max());
    }
    TutorialProgress::Finish();
    Log("Tutorial terminado");
    if (TopUI* bar = TopUI::_ui.get())
        if (bar->this_tween) bar->this_tween->PlayReverse();
    SceneManager::LoadScene(kBootScene);
}

}  // namespace bix
