/*
 * Parses text into nlohmann values and reads single members by type, giving nullopt or null where
 * the library would throw. The typed reads go through Member first, then check the stored type
 * before calling get, which throws on a mismatch.
 */
#include "platform/data/Json.h"

#include <cmath>
#include <limits>

namespace bix {

std::optional<nlohmann::json> Json::Parse(std::string_view text, int maxDepth) {
    bool tooDeep = false;
    // Returning false only drops values, which could leave an outer value that looks complete, so
    // the flag also makes the whole parse fail.
    auto limit = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > maxDepth) tooDeep = true;
        return !tooDeep;  // drops everything once the limit is passed
    };
    // The last argument turns exceptions off: bad text gives a discarded value.
    nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), limit, false);
    if (tooDeep || j.is_discarded()) return std::nullopt;
    return j;
}

const nlohmann::json* Json::Member(const nlohmann::json& obj, std::string_view key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

std::optional<std::string> Json::String(const nlohmann::json& obj, std::string_view key) {
    const auto* v = Member(obj, key);
    if (!v || !v->is_string()) return std::nullopt;
    return v->get<std::string>();
}

std::optional<int64_t> Json::Int(const nlohmann::json& obj, std::string_view key) {
    const auto* v = Member(obj, key);
    if (!v) return std::nullopt;
    if (v->is_number_integer()) {
        // Anything above 2^63 - 1 would turn negative in the cast.
        if (v->is_number_unsigned() &&
            v->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return std::nullopt;
        return v->get<int64_t>();
    }
    if (v->is_number_float()) {
        double d = v->get<double>();
        // 3.0 reads as 3 and 3.5 as none. The bound stays below 2^53, up to which a double holds
        // whole numbers exactly.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15) return static_cast<int64_t>(d);
    }
    return std::nullopt;
}

std::optional<double> Json::Number(const nlohmann::json& obj, std::string_view key) {
    const auto* v = Member(obj, key);
    if (!v || !v->is_number()) return std::nullopt;
    return v->get<double>();
}

std::optional<bool> Json::Bool(const nlohmann::json& obj, std::string_view key) {
    const auto* v = Member(obj, key);
    if (!v || !v->is_boolean()) return std::nullopt;
    return v->get<bool>();
}

std::string Json::Dump(const nlohmann::json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace bix
