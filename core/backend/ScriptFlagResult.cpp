#include "core/backend/ScriptFlagResult.h"

#include "core/backend/JsonFields.h"

namespace bix {

std::optional<ScriptFlagResult> ScriptFlagResult::FromJson(const nlohmann::json& v) {
    auto flag = JsonFields::Bool(v, "returnValue");
    if (!flag) return std::nullopt;
    return ScriptFlagResult{*flag};
}

}  // namespace bix
