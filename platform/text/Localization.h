#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/text/LocalizationTable.h"

namespace bix {

// The game's texts: one table of terms (every .tsv file in resources/i18n, merged in name order) and a
// current language chosen by name ("Spanish", "English", "Polski", "Italiano"). A term that is missing,
// or has no text in the current language, shows as the term itself and is logged once.
class Localization {
public:
    static bool Load();  // resources/i18n
    static bool LoadFolder(const std::string& dir);
    static void Use(LocalizationTable table);  // tests and tools
    static const LocalizationTable& table();

    static const std::string& CurrentLanguage();  // the first language of the table until one is set
    static bool SetCurrentLanguage(std::string_view name);  // false, and nothing changes, when unknown
    static Event<>& LanguageChanged();                      // localised labels redraw

    static std::string Get(std::string_view term);
    static std::optional<std::string> Find(std::string_view term);  // no fallback, no log
    // The term's text with markers replaced, e.g. {{"[GAME]", name}, {"[SCORE]", "12"}}.
    static std::string Get(std::string_view term,
                           const std::vector<std::pair<std::string, std::string>>& values);
    static std::string Replace(std::string text,
                               const std::vector<std::pair<std::string, std::string>>& values);

    // The form a count takes in a language: "one" for 1; in Polski "few" for 2-4, 22-24, 32-34...
    // (not 12-14); otherwise "many" (Polski) or "other".
    static std::string_view PluralForm(std::string_view language, long long n);
    // The term's text for a count of n, markers replaced: the row "term#one" or "term#few" when the
    // table has that form in the current language, else the term's own text (the many/other form).
    static std::string GetPlural(std::string_view term, long long n,
                                 const std::vector<std::pair<std::string, std::string>>& values = {});
};

}  // namespace bix
