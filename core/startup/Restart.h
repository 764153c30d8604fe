#pragma once
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace bix {

// The actions of the boot pop-ups' buttons: start the app afresh, open the store page, write to support.
class Restart : public Component {
public:
    void FOO();          // restart: drop the persistent objects and load the boot scene again
    static void Now();   // the same, from anywhere
    void UPDATE_GAME();  // the store page of this platform
    void REPORT_MAIL();  // a support mail draft
    void SEGUIR();       // a notice read: the splash goes on with the start

    // Form escaping (a space becomes "+"), then every "+" written as "%20" for mail clients.
    static std::string MyEscapeURL(std::string_view text);
    // The mail draft URL for a support address.
    static std::string SupportMailUrl(std::string_view address);

    const MethodTable& Methods() const override;
};

}  // namespace bix
