/*
 * Reads object members by way of Find, then checks the stored type before converting, since
 * nlohmann's get throws on a mismatch. A null member is found but fails each type check, so it
 * reads like a missing one.
 */
#include "core/backend/JsonFields.h"

#include <cmath>
#include <limits>

namespace bix {

const nlohmann::json* JsonFields::Find(const nlohmann::json& obj, std::string_view key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    // The pointer leads into obj, so it holds only while obj lives unchanged.
    return it == obj.end() ? nullptr : &*it;
}

std::optional<int> JsonFields::AsInt(const nlohmann::json& v) {
    constexpr auto lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    if (v.is_number_integer()) {
        // Large unsigned values are compared before narrowing; read as int64_t,
        // 18446744073709551615 would turn into -1 and pass the range check.
        if (v.is_number_unsigned()) {
            auto u = v.get<uint64_t>();
            if (u > static_cast<uint64_t>(hi)) return std::nullopt;
            return static_cast<int>(u);
        }
        auto i = v.get<int64_t>();
        if (i < lo || i > hi) return std::nullopt;
        return static_cast<int>(i);
    }
    if (v.is_number_float()) {
        double d = v.get<double>();
        // 3.0 reads as 3 and 3.5 is refused; the range test comes before the cast because casting
        // an out-of-range double is undefined.
        if (!std::isfinite(d) || d != std::floor(d) || d < lo || d > hi) return std::nullopt;
        return static_cast<int>(d);
    }
    return std::nullopt;
}

std::optional<int> JsonFields::Int(const nlohmann::json& obj, std::string_view key) {
    auto* v = Find(obj, key);
    return v ? AsInt(*v) : std::nullopt;
}

std::optional<bool> JsonFields::Bool(const nlohmann::json& obj, std::string_view key) {
    auto* v = Find(obj, key);
    if (!v || !v->is_boolean()) return std::nullopt;
    return v->get<bool>();
}

std::optional<std::string> JsonFields::String(const nlohmann::json& obj, std::string_view key) {
    auto* v = Find(obj, key);
    if (!v || !v->is_string()) return std::nullopt;
    return v->get<std::string>();
}

std::string JsonFields::Dump(const nlohmann::json& v) {
    return v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace bix
