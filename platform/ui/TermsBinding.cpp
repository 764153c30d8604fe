/*
 * Installs a lookup that forwards to Localization and re-raises its language change as
 * Terms::languageChanged; shutdown ends the subscription, then clears the lookup.
 */
#include "platform/ui/TermsBinding.h"

#include "platform/text/Localization.h"
#include "platform/ui/Terms.h"

namespace bix {

BIX_REGISTER_MODULE("terms-binding", TermsBinding);

void TermsBinding::Start(Engine&) {
    Terms::Install(
        [](std::string_view term) -> std::optional<std::string> { return Localization::Get(term); });
    sub_ = Localization::LanguageChanged().Subscribe([] { Terms::languageChanged.Raise(); });
}

void TermsBinding::Shutdown() {
    sub_ = {};
    Terms::Install(nullptr);
}

}  // namespace bix
