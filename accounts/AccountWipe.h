#pragma once

namespace bix {

// The wipe of the local save that a login and a sign-out do: every preference and the account row go;
// the chosen language, the lives mirror (the Cheats table) and the data files stay.
class AccountWipe {
public:
    static bool Wipe();
    // Lives at the last sign-out: a login on this device keeps them (default 3).
    static int LoginLifes();
    static void SetLoginLifes(int lives);
};

}  // namespace bix
