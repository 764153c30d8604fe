#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace bix {

// What the data service's status reply lets the app do.
enum class AppStatusVerdict { NoInternet, Maintenance, Update, Run };

class StatusCheck {
public:
    static constexpr std::string_view kAppVersion = "5.1";

    // reply: the text of "/AppStatus/vm2", or nothing when no reply came. In the editor the two
    // service checks are skipped (the desktop never is the editor).
    static AppStatusVerdict Judge(const std::optional<std::string>& reply, bool inEditor = false);
};

}  // namespace bix
