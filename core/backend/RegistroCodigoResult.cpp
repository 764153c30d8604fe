#include "core/backend/RegistroCodigoResult.h"

#include "core/backend/JsonFields.h"

namespace bix {

std::optional<RegistroCodigoResult> RegistroCodigoResult::FromJson(const nlohmann::json& v) {
    auto base = Result::FromJson(v);
    if (!base) return std::nullopt;
    return RegistroCodigoResult(base->exito, base->mensaje, JsonFields::String(v, "codigo").value_or(""));
}

}  // namespace bix
