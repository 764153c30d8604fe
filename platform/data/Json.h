#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace bix {

// JSON for the small records of server functions and our own files, without exceptions: outside
// text that does not parse, nests too deep or has the wrong types reads as "none".
class Json {
public:
    static constexpr int kMaxDepth = 64;
    static std::optional<nlohmann::json> Parse(std::string_view text, int maxDepth = kMaxDepth);

    // Typed reads of one member of an object; missing, null or another type gives nullopt.
    static std::optional<std::string> String(const nlohmann::json& obj, std::string_view key);
    static std::optional<int64_t> Int(const nlohmann::json& obj, std::string_view key);  // whole numbers only
    static std::optional<double> Number(const nlohmann::json& obj, std::string_view key);
    static std::optional<bool> Bool(const nlohmann::json& obj, std::string_view key);
    static const nlohmann::json* Member(const nlohmann::json& obj, std::string_view key);

    // Compact text; invalid UTF-8 in strings is replaced instead of throwing.
    static std::string Dump(const nlohmann::json& value, int indent = -1);
};

}  // namespace bix
