#pragma once
#include "core/backend/Result.h"

namespace bix {

// The answer of the promo-code registration function.
struct RegistroCodigoResult : Result {
    std::string codigo;

    RegistroCodigoResult() = default;
    RegistroCodigoResult(bool newExito, std::string newMensaje, std::string newCodigo)
        : Result(newExito, std::move(newMensaje)), codigo(std::move(newCodigo)) {}

    static std::optional<RegistroCodigoResult> FromJson(const nlohmann::json& v);
};

}  // namespace bix
