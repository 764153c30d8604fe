#pragma once
#include <limits>
#include <optional>
#include <string_view>

#include "platform/data/Json.h"

namespace bix {

// An int member of a backend object: whole numbers that fit an int only.
inline std::optional<int> JsonInt(const nlohmann::json& obj, std::string_view key) {
    auto v = Json::Int(obj, key);
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*v);
}

// The same for a bare value (an array element, a function's whole result).
inline std::optional<int> JsonInt(const nlohmann::json& value) {
    nlohmann::json holder = nlohmann::json::object();
    holder["v"] = value;  // the platform reads members; one rule for both
    return JsonInt(holder, "v");
}

}  // namespace bix
