#include "platform/device/AnalyticsLog.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/data/Json.h"

namespace bix {

std::string AnalyticsLog::path() {
    return Paths::Data() + "/analytics.jsonl";
}

bool AnalyticsLog::Append(const nlohmann::json& line) {
    std::string text = Json::Dump(line) + "\n";
    // One write of a whole line on an O_APPEND file: a crash can lose the last event, never mix two.
    int fd = ::open(path().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        LogWarning("analytics log cannot be opened: " + path());
        return false;
    }
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

}  // namespace bix
