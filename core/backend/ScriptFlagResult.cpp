/*
 * Reads a one-flag script reply, so that a malformed reply stays distinct from a plain no.
 */
#include "core/backend/ScriptFlagResult.h"

#include "core/backend/BackendJson.h"

namespace bix {

std::optional<ScriptFlagResult> ScriptFlagResult::FromJson(const nlohmann::json& v) {
    auto flag = Json::Bool(v, "returnValue");
    if (!flag) return std::nullopt;
    return ScriptFlagResult{*flag};
}

}  // namespace bix
