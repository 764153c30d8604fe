#include "core/startup/StatusCheck.h"

#include "platform/text/UnicodeText.h"

namespace bix {

bool StatusCheck::IsStatusReply(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    if (text.size() > 1024) return false;
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return false;
    // Printable text only: no control bytes, well-formed UTF-8.
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    if (!UnicodeText::IsValidUtf8(text)) return false;
    std::string_view version = text.substr(comma + 1);
    version = version.substr(0, version.find(','));
    for (char c : version)
        if (!(c == '.' || (c >= '0' && c <= '9'))) return false;
    return true;
}

AppStatusVerdict StatusCheck::Judge(const std::optional<std::string>& reply, bool inEditor) {
    if (!reply || reply->empty()) return AppStatusVerdict::NoInternet;
    const std::string& text = *reply;
    if (!IsStatusReply(text)) return AppStatusVerdict::Garbled;
    const size_t comma = text.find(',');
    const std::string maintenance = text.substr(0, comma);
    // A reply without a version field cannot say the app is current: ask for the update.
    std::string version = comma == std::string::npos
                              ? std::string()
                              : text.substr(comma + 1, text.find(',', comma + 1) - comma - 1);
    while (!version.empty() && (version.back() == '\n' || version.back() == '\r')) version.pop_back();
    if (inEditor) return AppStatusVerdict::Run;
    if (!maintenance.empty()) return AppStatusVerdict::Maintenance;
    if (version != kAppVersion) return AppStatusVerdict::Update;
    return AppStatusVerdict::Run;
}

}  // namespace bix
