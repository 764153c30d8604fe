#pragma once
#include <string>

namespace bix {

// The pending-link file "auxData.dat" in the data folder: left by the re-link sign-out so that the next
// start goes straight to the login, where the e-mail is linked to the game backend again. It holds one
// record, "RegistroPFObject" with its member "estadoRegistroPF" = "registrando"; anything else (no
// file, a damaged one, another record or value) means no pending link.
class PendingLink {
public:
    static std::string Path();
    static bool Write();  // false when it cannot be written
    static bool Pending();
    // Pending, and then gone: the file is deleted (a failed deletion is logged).
    static bool Take();
};

}  // namespace bix
