/*
 * Reads the success flag and message of a backend reply, taking a missing message as empty text.
 */
#include "core/backend/Result.h"

#include "core/backend/BackendJson.h"

namespace bix {

std::optional<Result> Result::FromJson(const nlohmann::json& v) {
    auto exito = Json::Bool(v, "exito");
    if (!exito) return std::nullopt;
    return Result(*exito, Json::String(v, "mensaje").value_or(""));
}

}  // namespace bix
