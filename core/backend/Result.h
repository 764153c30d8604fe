#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace bix {

// The base of the server functions' results.
struct Result {
    bool exito = true;
    std::string mensaje;

    Result() = default;
    Result(bool newExito, std::string newMensaje) : exito(newExito), mensaje(std::move(newMensaje)) {}

    // nullopt unless the value is an object with a boolean "exito": a result that says nothing is no success.
    static std::optional<Result> FromJson(const nlohmann::json& v);
};

}  // namespace bix
