/*
 * Turns a named event into calls on two analytics services. Awake claims the shared _alerts and
 * schedules InitAnalytics, which starts both services and then sends an event of its own by the
 * usual path. Event feeds SendFirst and SendSecond, StandardEvent only SendSecond, and both drop
 * the event while alerts_off is set.
 */
#include "core/analytics/BixAlerts.h"

#include <cmath>
#include <map>

#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/device/AnalyticsService1.h"
#include "platform/device/AnalyticsService2.h"

namespace bix {

namespace {
constexpr const char* kHour = "Hora dispositivo";

BixAlerts::Clock& TheClock() {
    static BixAlerts::Clock clock;
    return clock;
}
}  // namespace

void BixAlerts::SetClock(Clock clock) {
    TheClock() = std::move(clock);
}

int BixAlerts::DeviceHour() {
    double local = TheClock() ? TheClock()() : Time::WallNow() + Time::UtcOffsetSeconds();
    // A local time of 90061.5 floors to 90061, leaves 3661 seconds of the day and gives hour 1.
    // fmod keeps the sign, so a time before the epoch needs the day added: -1 becomes 86399, hour
    // 23.
    double secondsOfDay = std::fmod(std::floor(local), 86400.0);
    if (secondsOfDay < 0) secondsOfDay += 86400.0;
    return static_cast<int>(secondsOfDay / 3600.0);
}

const MethodTable& BixAlerts::Methods() const {
    // Awake schedules the method by this same string, so the two must change together.
    static const auto table = MethodTable::Of<BixAlerts>({{"InitAnalytics", &BixAlerts::InitAnalytics}});
    return table;
}

void BixAlerts::Awake() {
    if (!ClaimSingleton(_alerts)) return;
    DontDestroyOnLoad(gameObject());
    Invoke("InitAnalytics", 6);
}

void BixAlerts::InitAnalytics() {
    // No engine editor here, so nothing turns the facade off at this point.
    AnalyticsService1::Initialize();
    AnalyticsService2::Initialize();
    Event("Analytics_init");
}

void BixAlerts::SendFirst(const std::string& name, const std::vector<CustomEvent_data>& data) {
    std::map<std::string, AnalyticsService1::Value> map;
    for (const auto& d : data) map.emplace(d.type, d.data);  // callers keep names unique
    // Assigned last, so the hour replaces an entry of the same name in the data.
    map[kHour] = static_cast<int64_t>(DeviceHour());
    AnalyticsService1::CustomEvent(name, map);
}

void BixAlerts::SendSecond(const std::string& name, const std::vector<CustomEvent_data>& data,
                           bool withHour) {
    AnalyticsService2::Parameters params;
    // Unlike the map in SendFirst, this list keeps the caller's order, and the hour goes in as
    // text.
    for (const auto& d : data) params.emplace_back(d.type, d.data);
    if (withHour) params.emplace_back(kHour, std::to_string(DeviceHour()));
    AnalyticsService2::LogEvent(name, params);
}

void BixAlerts::Event(const std::string& event_name) {
    Event(event_name, {});
}

void BixAlerts::Event(const std::string& event_name, const std::vector<CustomEvent_data>& data) {
    if (alerts_off) return;
    SendFirst(event_name, data);
    SendSecond(event_name, data, true);
}

void BixAlerts::StandardEvent(const std::string& event_name) {
    if (alerts_off) return;
    // This overload sends the bare name, without the hour.
    SendSecond(event_name, {}, false);
}

void BixAlerts::StandardEvent(const std::string& event_name, const std::vector<CustomEvent_data>& data) {
    if (alerts_off) return;
    SendSecond(event_name, data, true);
}

std::string BixAlerts::ADnalytic() {
    int watched = Prefs::GetInt("adsWatched", 0);
    Prefs::SetInt("adsWatched", watched + 1);
    // The stored count excludes the advert being reported: a stored 2 makes this the third, hence
    // "2-3".
    if (watched <= 0) return "1";
    if (watched <= 2) return "2-3";
    if (watched <= 4) return "4-5";
    return "6-10";
}

}  // namespace bix
