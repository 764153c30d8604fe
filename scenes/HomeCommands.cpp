// Scenario commands of the home page.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/Prefs.h"
#include "platform/device/LocalNotifications.h"
#include "platform/script/ScriptRunner.h"

namespace bix {
namespace {

// expect-stored KEY absent|set|VALUE|not:VALUE: the stored key is missing, present, holds VALUE (an
// integer compared as a number, anything else as text), or is stored and holds something else.
bool ExpectStored(const std::vector<std::string>& a, std::string& why) {
    if (a.size() != 3) return why = "expect-stored KEY absent|set|VALUE", false;
    const std::string& key = a[1];
    const std::string& want = a[2];
    const bool has = Prefs::HasKey(key);
    if (want == "absent") return has ? (why = key + " is stored", false) : true;
    if (!has) return why = key + " is not stored", false;
    if (want == "set") return true;
    if (want.rfind("not:", 0) == 0) {
        std::string why2;
        if (ExpectStored({a[0], key, want.substr(4)}, why2))
            return why = key + " is " + want.substr(4), false;
        return true;
    }
    char* end = nullptr;
    const long n = std::strtol(want.c_str(), &end, 10);
    if (!want.empty() && end && *end == '\0') {
        if (Prefs::GetInt(key) != n) return why = key + " is " + std::to_string(Prefs::GetInt(key)), false;
        return true;
    }
    if (Prefs::GetString(key) != want) return why = key + " is \"" + Prefs::GetString(key) + "\"", false;
    return true;
}

// expect-reminders none|ID...: the reminders scheduled on the device, by id, in any order.
bool ExpectReminders(const std::vector<std::string>& a, std::string& why) {
    if (a.size() < 2) return why = "expect-reminders none|ID...", false;
    std::vector<int> want, have;
    if (!(a.size() == 2 && a[1] == "none"))
        for (size_t i = 1; i < a.size(); ++i) want.push_back(std::atoi(a[i].c_str()));
    for (const auto& n : LocalNotifications::Scheduled()) have.push_back(n.id);
    std::sort(want.begin(), want.end());
    std::sort(have.begin(), have.end());
    if (want == have) return true;
    why = "scheduled:";
    for (int id : have) why += " " + std::to_string(id);
    if (have.empty()) why += " none";
    return false;
}

const bool registered = [] {
    ScriptRunner::RegisterCommand("expect-stored", ExpectStored);
    ScriptRunner::RegisterCommand("expect-reminders", ExpectReminders);
    return true;
}();

}  // namespace
}  // namespace bix
