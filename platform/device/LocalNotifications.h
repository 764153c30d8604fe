#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Event.h"

namespace bix {

// One local notification, scheduled or delivered.
struct LocalNotification {
    int id = 0;         // 0 for records scheduled without an id
    double fireAt = 0;  // device clock, epoch seconds: the OS fires by the device clock too
    std::string title, text;
    Color color = Color::white();
    bool sound = true, vibrate = true, lights = true;
    std::string bigIcon;
    std::string soundName;
    std::map<std::string, std::string> userInfo;
};

// The cross-platform service's record (scheduled without an id).
struct NotificationRecord {
    std::string title;
    std::string alertBody;
    double fireAfterSeconds = 0;
    double repeatInterval = 0;  // 0: no repeat
    std::map<std::string, std::string> userInfo;
    std::string soundName;
    bool hasAction = false;
    std::string alertAction, tickerText, largeIcon;
};

// Local OS notifications. The desktop has none to hand them to, so the schedule is kept in the data
// folder (notifications.json) and a notification that comes due while the app runs is shown: logged
// and raised on Shown(). One that came due while the app was closed counts as delivered on the next start.
class LocalNotifications {
public:
    // The id-based facility. Sending an id that is already scheduled replaces it.
    static void Send(int id, int64_t delayMs, std::string title, std::string message, Color color, bool sound,
                     bool vibrate, bool lights, std::string bigIcon);
    static void Cancel(int id);
    static void ClearDelivered();

    // The cross-platform service.
    static void RegisterKinds(bool alert, bool badge, bool sound);
    static void Schedule(const NotificationRecord& record);

    static std::vector<LocalNotification> Scheduled();  // soonest first
    static std::vector<LocalNotification> Delivered();
    static Event<const LocalNotification&>& Shown();

    // The frame loop's side (DeviceModule); tests call them directly.
    static void Open();  // loads the schedule of the current data folder
    static void DeliverDue();
    static void Save();
    static void Close();
    static std::string path();
};

}  // namespace bix
