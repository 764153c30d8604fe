#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Event.h"

namespace bix {

// The UI's door to the localisation table: the table installs its lookup and raises languageChanged;
// labels bound to a term read through here, so the UI does not depend on how the table is kept.
class Terms {
public:
    using Lookup = std::function<std::optional<std::string>(std::string_view term)>;
    static void Install(Lookup lookup);
    static bool installed();
    // The text of a term in the current language; the term itself when nothing knows it.
    static std::string Get(std::string_view term);
    static inline Event<> languageChanged;
};

}  // namespace bix
