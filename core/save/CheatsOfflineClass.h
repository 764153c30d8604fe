#pragma once
#include <optional>
#include <string>

namespace bix {

// The lives mirror that survives sign-out, so signing in again does not refill the lives.
struct CheatsOfflineClass {
    int idServer = -1;
    int vidas = 0;
    std::optional<std::string> tiempoReset;  // lives deadline text
};

}  // namespace bix
