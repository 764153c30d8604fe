#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace bix {

// Typed reads of one member of a JSON object that never throw: a missing member or one of another
// type reads as nullopt. Integers must be whole and fit an int.
struct JsonFields {
    static std::optional<int> Int(const nlohmann::json& obj, std::string_view key);
    static std::optional<bool> Bool(const nlohmann::json& obj, std::string_view key);
    static std::optional<std::string> String(const nlohmann::json& obj, std::string_view key);
    static const nlohmann::json* Find(const nlohmann::json& obj, std::string_view key);
    static std::optional<int> AsInt(const nlohmann::json& v);
    // Compact text of any value, with bad UTF-8 replaced so that logging never throws.
    static std::string Dump(const nlohmann::json& v);
};

}  // namespace bix
