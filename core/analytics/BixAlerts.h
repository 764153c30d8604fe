#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/analytics/CustomEvent_data.h"
#include "platform/core/Component.h"

namespace bix {

// The analytics facade: screens send their events through it, never to the services themselves.
// Each event goes to both services (Event) or to the second only (StandardEvent, for that service's
// predefined names), always with the device's hour as "Hora dispositivo". alerts_off silences it.
class BixAlerts : public Component {
public:
    static inline Ref<BixAlerts> _alerts;

    bool alerts_off = false;

    void Awake() override;
    void InitAnalytics();

    void Event(const std::string& event_name);
    void Event(const std::string& event_name, const std::vector<CustomEvent_data>& data);
    void StandardEvent(const std::string& event_name);
    void StandardEvent(const std::string& event_name, const std::vector<CustomEvent_data>& data);

    void set_alerts_off() { alerts_off = true; }
    void set_alerts_on() { alerts_off = false; }

    // Counts an advert watched ("adsWatched") and names the bucket of the count before it.
    std::string ADnalytic();

    // The device clock the hour is read from: local time in seconds since the epoch.
    using Clock = std::function<double()>;
    static void SetClock(Clock clock);  // null restores the device clock
    static int DeviceHour();

    const MethodTable& Methods() const override;

private:
    void SendFirst(const std::string& name, const std::vector<CustomEvent_data>& data);
    void SendSecond(const std::string& name, const std::vector<CustomEvent_data>& data, bool withHour);
};

}  // namespace bix
