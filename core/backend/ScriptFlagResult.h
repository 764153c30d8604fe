#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>

namespace bix {

// The answers of the scripts that only say yes or no in "returnValue": the registration check
// ("checkRegistro") and the code claims ("claimVeltoCode", "claimProductCode").
struct ScriptFlagResult {
    bool returnValue = false;

    // nullopt unless the value is an object with a boolean "returnValue".
    static std::optional<ScriptFlagResult> FromJson(const nlohmann::json& v);
};

using CheckRegistroPFResult = ScriptFlagResult;
using CodigoVeltoResult = ScriptFlagResult;

}  // namespace bix
