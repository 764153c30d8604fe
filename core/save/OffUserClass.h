#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace bix {

// The User row: the account this device plays as.
struct OffUserClass {
    int64_t Id = 0;
    int idServer = -1;
    std::string alias;  // "vacio" until the mascot is named
    int vidas = 0;
    std::optional<std::string> escudo;      // shield deadline text
    std::optional<std::string> tiempoRest;  // lives deadline text
};

}  // namespace bix
