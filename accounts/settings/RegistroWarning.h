#pragma once
#include "platform/core/Component.h"

namespace bix {

// Asked of an anonymous player who taps sign-out: the account has no e-mail, so signing out loses it
// for good. The player can register it first (the sign-up form) or confirm losing it.
class RegistroWarning : public Component {
public:
    void registroNew();  // the sign-up form
    void inicioNew();    // sign out, losing the account
    void Cancel();
    const MethodTable& Methods() const override;
};

}  // namespace bix
