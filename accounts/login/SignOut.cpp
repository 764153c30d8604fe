#include "accounts/login/SignOut.h"

#include "accounts/AccountWipe.h"
#include "accounts/login/PendingLink.h"
#include "core/backend/PlayFabController.h"
#include "core/profile/Bix.h"
#include "core/startup/Restart.h"
#include "core/ui/pop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"

namespace bix {

const MethodTable& SignOut::Methods() const {
    static const auto table = MethodTable::Of<SignOut>({
        {"openPop", &SignOut::openPop},
        {"Click", &SignOut::Click},
        {"Click2", &SignOut::Click2},
        {"RegistroPF", &SignOut::RegistroPF},
    });
    return table;
}

void SignOut::Confirm() {
    pop* layer = pop::_pop.get();
    if (!layer) return;
    if (layer->pop_open != -1) layer->ClosePop();
    layer->OpenPop_small(kPanel);
}

void SignOut::Click() {
    Now();
}

void SignOut::RegistroPF() {
    // A file that cannot be written only costs the shortcut to the login: the sign-out goes on.
    PendingLink::Write();
    Click();
}

void SignOut::Now() {
    Bix* bix = Bix::_bix.get();
    const int lives = bix ? bix->get_vidas() : 3;
    AccountWipe::Wipe();
    // Written after the wipe, which it outlives: the next login here keeps these lives.
    AccountWipe::SetLoginLifes(lives);
    if (PlayFabController* pf = bix ? bix->GetComponent<PlayFabController>() : nullptr) {
        pf->LogoutCurrentUser();
        Log("Logout de PlayFab.");
    }
    if (bix && bix->remote()) bix->remote()->Event("Cuenta", {{"Event", "Logout"}});
    Restart::Now();
}

}  // namespace bix
