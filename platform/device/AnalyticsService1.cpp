/*
 * Turns a custom event into one JSON record and appends it to the analytics log. The first event
 * starts the service if nothing has yet, and the key affects only the start-up message.
 */
#include "platform/device/AnalyticsService1.h"

#include "platform/app/Settings.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/AnalyticsLog.h"

namespace bix {
namespace {
bool g_init = false;
}

void AnalyticsService1::Initialize() {
    if (g_init) return;
    g_init = true;
    bool keyed = !Settings::Get(Settings::kAnalyticsKey1).empty();
    Log(std::string("analytics service 1 started") + (keyed ? " (key set)" : " (no key: local log only)"));
}

bool AnalyticsService1::initialized() {
    return g_init;
}
void AnalyticsService1::ResetForTests() {
    g_init = false;
}

void AnalyticsService1::CustomEvent(std::string_view name, const std::map<std::string, Value>& parameters) {
    Initialize();
    nlohmann::json params = nlohmann::json::object();
    // The generic lambda runs with the type the variant holds, so each parameter is stored as that
    // type's JSON form.
    for (const auto& [k, v] : parameters) std::visit([&, key = k](const auto& x) { params[key] = x; }, v);
    AnalyticsLog::Append(
        {{"service", 1}, {"event", std::string(name)}, {"params", params}, {"utc", Time::UtcNow()}});
}

}  // namespace bix
