/*
 * Carries out the answers to the sign-out warning. One swaps the warning for the sign-up form on
 * the same pop-up layer, one goes straight to SignOut::Now without asking again, and one just
 * closes the layer.
 */
#include "accounts/settings/RegistroWarning.h"

#include "accounts/login/SignOut.h"
#include "accounts/settings/ReleaseCredits.h"
#include "core/ui/ScreenHooks.h"
#include "core/ui/TopUI.h"
#include "core/ui/pop.h"
#include "platform/anim/TweenPosition.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"

namespace bix {

const MethodTable& RegistroWarning::Methods() const {
    static const auto table = MethodTable::Of<RegistroWarning>({
        {"registroNew", &RegistroWarning::registroNew},
        {"inicioNew", &RegistroWarning::inicioNew},
        {"Cancel", &RegistroWarning::Cancel},
    });
    return table;
}

void RegistroWarning::registroNew() {
    pop* layer = pop::_pop.get();
    // Tested before anything changes, so without a layer the menu keeps its top bar and dock.
    if (!layer) return;
    // The warning goes first, because the form is adopted and opened on this same layer below.
    layer->ClosePop();
    if (TopUI* ui = TopUI::_ui.get(); ui && ui->this_tween) ui->this_tween->PlayReverse();
    if (auto& aside = ScreenHooks::Get().menuStepAside) aside();
    Prefs::SetInt("MenuGoTo", 1);
    GameObject* form = Prefabs::Instantiate(ReleaseCredits::kSignupPrefab, &layer->transform());
    if (!form) return;
    layer->Adopt(*form);
    layer->OpenPop(*form, -1);
}

void RegistroWarning::inicioNew() {
    SignOut::Now();
}

void RegistroWarning::Cancel() {
    if (pop* layer = pop::_pop.get()) layer->ClosePop();
}

}  // namespace bix
