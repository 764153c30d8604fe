#pragma once
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace bix {

// The first analytics service: custom events with a map of typed values (text or numbers).
class AnalyticsService1 {
public:
    using Value = std::variant<std::string, double, int64_t>;
    static void Initialize();  // with the "analytics-key-1" setting; never logs the key
    static bool initialized();
    static void ResetForTests();
    static void CustomEvent(std::string_view name, const std::map<std::string, Value>& parameters);
};

}  // namespace bix
