#pragma once
#include "platform/core/Component.h"

namespace bix {

// Signing out: the local save is wiped (the chosen language and the lives mirror stay), the lives count
// is kept for the next login on this device, the game backend forgets its credentials and the app
// starts again without an account. Only a registered player is offered this straight away; an
// anonymous one is asked first (RegistroWarning), since the account cannot be got back.
class SignOut : public Component {
public:
    static constexpr int kPanel = 4;  // the pop-up layer's sign-out panel

    void openPop() { Confirm(); }
    static void Confirm();  // the confirmation panel
    void Click();
    void Click2() { Click(); }
    // The re-link pop-up's button: the next start goes straight to the login, which links the e-mail
    // to the game backend again; then the sign-out.
    void RegistroPF();
    // The wipe and the restart, from anywhere (the anonymous player's consent ends here too).
    static void Now();
    const MethodTable& Methods() const override;
};

}  // namespace bix
