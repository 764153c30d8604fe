/*
 * Clears the local save while carrying a few preferences across, and keeps the lives count in a
 * preference of its own. Wipe works in a fixed order: copy the kept keys into memory, delete,
 * write them back, save. The lives key is itself one of the kept keys, so a value set before a
 * wipe can still be read after it.
 */
#include "accounts/AccountWipe.h"

#include <string>
#include <utility>
#include <vector>

#include "core/save/OfflineSqlScript.h"
#include "core/startup/LanguageChoice.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"

namespace bix {

namespace {
constexpr const char* kLoginLifes = "LoginLifes";
// The keys that outlive a wipe, with their kind.
const std::vector<std::pair<std::string, bool>>& Kept() {  // (key, is integer)
    // The flag must match the type the key is stored with, as it chooses between GetInt and
    // GetString.
    static const std::vector<std::pair<std::string, bool>> keys = {
        {"idiomaEstablecido", true}, {"idiomaNombre", false}, {kLoginLifes, true}};
    return keys;
}
}  // namespace

int AccountWipe::LoginLifes() {
    return Prefs::GetInt(kLoginLifes, 3);
}

void AccountWipe::SetLoginLifes(int lives) {
    Prefs::SetInt(kLoginLifes, lives);
    Prefs::Save();
}

bool AccountWipe::Wipe() {
    std::vector<std::pair<std::string, std::string>> texts;
    std::vector<std::pair<std::string, int>> ints;
    for (const auto& [key, isInt] : Kept()) {
        // A key that was never set is skipped, so the wipe does not leave it behind with a default
        // value.
        if (!Prefs::HasKey(key)) continue;
        if (isInt)
            ints.emplace_back(key, Prefs::GetInt(key));
        else
            texts.emplace_back(key, Prefs::GetString(key));
    }
    bool ok = true;
    if (auto* save = OfflineSqlScript::_OfflineSave.get()) {
        if (!save->BORRARDB()) {
            LogError("No se pudo borrar la partida local");
            ok = false;
        }
    } else {
        Prefs::DeleteAll();
    }
    // Runs after a failed deletion too: the result is then false, but the kept keys are still
    // written.
    for (const auto& [k, v] : ints) Prefs::SetInt(k, v);
    for (const auto& [k, v] : texts) Prefs::SetString(k, v);
    Prefs::Save();
    return ok;
}

}  // namespace bix
