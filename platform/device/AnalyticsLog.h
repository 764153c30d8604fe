#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace bix {

// analytics.jsonl in the data folder: one JSON object a line, appended. Both analytics services write
// here on the desktop, so a session's events can be read back (and tests can check them).
class AnalyticsLog {
public:
    static bool Append(const nlohmann::json& line);
    static std::string path();
};

}  // namespace bix
