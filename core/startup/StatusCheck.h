#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace bix {

// What the data service's status reply lets the app do.
// Garbled: something answered, but not the status reply (a captive portal's page, a cut or binary
// reply, an HTTP error): it is neither maintenance nor "no connection".
enum class AppStatusVerdict { NoInternet, Garbled, Maintenance, Update, Run };

class StatusCheck {
public:
    static constexpr std::string_view kAppVersion = "5.1";

    // reply: the text of "/AppStatus/vm2", or nothing when no reply came. In the editor the two
    // service checks are skipped (the desktop never is the editor).
    static AppStatusVerdict Judge(const std::optional<std::string>& reply, bool inEditor = false);
    // Whether a text is a status reply at all: "maintenance text,version", short, printable UTF-8,
    // the version digits and dots (or empty).
    static bool IsStatusReply(std::string_view text);
};

}  // namespace bix
