/*
 * Pure functions behind the settings pop-up: they take plain values, keep no state and answer odd
 * input with a usable default instead of an error.
 */
#include "accounts/settings/SettingsRules.h"

#include <algorithm>

namespace bix::SettingsRules {

int LanguageIndex(std::string_view name) {
    for (int i = 0; i < 4; ++i)
        if (name == kLanguages[i]) return i;
    return -1;
}

// From 2 the step gives 1. From 0 with four flags it wraps to 3, but with six it wraps to 5, which
// names no language, so the result is 1.
int PreviousLanguage(int lang, int flags) {
    int next = lang - 1;
    if (next < 0) next = flags - 1;
    return next >= 0 && next < 4 ? next : 1;
}

const char* LanguageName(int i) {
    return i >= 0 && i < 4 ? kLanguages[i] : "English";
}

int SwapQuality(int i) {
    return i - 1 < 0 ? 1 : 0;
}

std::string VersionLabel(std::string_view language, std::string_view version) {
    return std::string(language == "Spanish" ? "Versión " : "Version ") + std::string(version);
}

// With 5 games in total, 7 played leaves 0, and a count of -3 is read as 0 played and leaves 5.
int TutorialGamesLeft(int played, int total) {
    return std::max(0, total - std::max(0, played));
}

std::string FormatGamesLeft(std::string_view text, int left) {
    std::string out;
    const std::string n = std::to_string(left);
    for (char c : text) {
        if (c == '-')
            out += n;
        else
            out += c;
    }
    return out;
}

}  // namespace bix::SettingsRules
