/*
 * Appends analytics events to a local log as JSON records. One flag, g_init, lets the start-up
 * work run once, whether Initialize or the first LogEvent triggers it. The key setting only
 * decides the wording of the start line.
 */
#include "platform/device/AnalyticsService2.h"

#include "platform/app/Settings.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/AnalyticsLog.h"

namespace bix {
namespace {
bool g_init = false;
}

void AnalyticsService2::Initialize() {
    if (g_init) return;
    g_init = true;
    bool keyed = !Settings::Get(Settings::kAnalyticsKey2).empty();
    Log(std::string("analytics service 2 started") + (keyed ? " (key set)" : " (no key: local log only)"));
}

bool AnalyticsService2::initialized() {
    return g_init;
}
void AnalyticsService2::ResetForTests() {
    g_init = false;
}

void AnalyticsService2::LogEvent(std::string_view name, const Parameters& parameters) {
    Initialize();
    // An array of pairs also keeps repeated names: one parameter gives [["method","email"]].
    nlohmann::json params = nlohmann::json::array();
    for (const auto& [k, v] : parameters) params.push_back({k, v});  // pairs keep their order
    AnalyticsLog::Append(
        {{"service", 2}, {"event", std::string(name)}, {"params", params}, {"utc", Time::UtcNow()}});
}

}  // namespace bix
