#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bix {

// "--name value" options and "--flag" switches; later services read their own overrides from here.
class CommandLine {
public:
    static void Parse(int argc, const char* const* argv);
    static void Set(std::string name, std::string value);
    static bool Has(std::string_view name);
    static std::optional<std::string> Get(std::string_view name);
    static const std::vector<std::string>& positional();
    static void Clear();
};

}  // namespace bix
