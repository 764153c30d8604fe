#include "core/backend/Result.h"

#include "core/backend/JsonFields.h"

namespace bix {

std::optional<Result> Result::FromJson(const nlohmann::json& v) {
    auto exito = JsonFields::Bool(v, "exito");
    if (!exito) return std::nullopt;
    return Result(*exito, JsonFields::String(v, "mensaje").value_or(""));
}

}  // namespace bix
