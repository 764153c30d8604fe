#include "core/startup/StatusCheck.h"

namespace bix {

AppStatusVerdict StatusCheck::Judge(const std::optional<std::string>& reply, bool inEditor) {
    if (!reply || reply->empty()) return AppStatusVerdict::NoInternet;
    const std::string& text = *reply;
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
