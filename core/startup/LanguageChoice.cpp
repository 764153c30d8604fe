/*
 * Applies a language and stores it under two preference keys, one marking that a choice was made
 * and one holding the name.
 */
#include "core/startup/LanguageChoice.h"

#include "platform/core/Prefs.h"
#include "platform/text/Localization.h"

namespace bix {

namespace {
constexpr const char* kChosen = "idiomaEstablecido";
constexpr const char* kName = "idiomaNombre";
}  // namespace

bool LanguageChoice::Chosen() {
    return Prefs::HasKey(kChosen);
}

void LanguageChoice::Choose(const std::string& name) {
    if (!Localization::SetCurrentLanguage(name)) Localization::SetCurrentLanguage("English");
    // Stores the language really in use, so an unknown name that fell back is kept as English.
    Prefs::SetString(kName, Localization::CurrentLanguage());
    Prefs::SetInt(kChosen, 1);
    Prefs::Save();
}

void LanguageChoice::Apply() {
    if (Prefs::HasKey(kName)) Localization::SetCurrentLanguage(Prefs::GetString(kName));
}

bool LanguageChoice::KeptByWipe(const std::string& key) {
    return key == kChosen || key == kName;
}

}  // namespace bix
