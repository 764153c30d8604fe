/*
 * Adds codigo to the base Result parse: a failed base gives nullopt, a missing codigo just empty
 * text.
 */
#include "core/backend/RegistroCodigoResult.h"

#include "core/backend/BackendJson.h"

namespace bix {

std::optional<RegistroCodigoResult> RegistroCodigoResult::FromJson(const nlohmann::json& v) {
    auto base = Result::FromJson(v);
    if (!base) return std::nullopt;
    return RegistroCodigoResult(base->exito, base->mensaje, Json::String(v, "codigo").value_or(""));
}

}  // namespace bix
