#pragma once
#include <string>

namespace bix {

// The player's language: chosen once on the first run (or later in the settings), stored, and applied
// at every start. Account wipes (login, sign-out) keep it.
class LanguageChoice {
public:
    static bool Chosen();                         // "idiomaEstablecido" is stored
    static void Choose(const std::string& name);  // sets it now and stores it
    static void Apply();                          // the stored language, at start-up
    // The preference keys a wipe of the save must keep.
    static bool KeptByWipe(const std::string& key);
};

}  // namespace bix
