#pragma once
#include <string>
#include <string_view>

namespace bix {

// The small decisions of the settings pop-up, apart from the screen so they can be checked alone.
namespace SettingsRules {

// The four languages in the order of their flags; the settings button steps through them backwards.
inline constexpr const char* kLanguages[4] = {"Spanish", "English", "Polski", "Italiano"};
// The index of a language name, or -1.
int LanguageIndex(std::string_view name);
// The language after one press of the settings button from index `lang` with `flags` flags: one step
// back, wrapping to the last; an index outside the four falls back to English.
int PreviousLanguage(int lang, int flags);
// The name of language index `i`, English for anything outside the four.
const char* LanguageName(int i);

// Graphics quality: 1 best, 0 fast. One press of the toggle moves from `i` to the other one.
int SwapQuality(int i);
inline int QualityFromStored(int stored) {
    return stored <= 0 ? 0 : 1;
}

// The version label: "Versión " in Spanish, "Version " otherwise, then the version.
std::string VersionLabel(std::string_view language, std::string_view version);

// The tutorial games a player has left: never below zero.
int TutorialGamesLeft(int played, int total);
// `text` with every "-" replaced by the count.
std::string FormatGamesLeft(std::string_view text, int left);

}  // namespace SettingsRules
}  // namespace bix
