/*
 * Turns the profile's state into local notifications. A pause first withdraws what was scheduled,
 * then gathers a ReminderState from the profile and the clock, lets PlanReminders choose, and
 * hands each reminder to the platform. Resuming only clears and withdraws.
 */
#include "core/profile/NoticationController.h"

#include "core/profile/Bix.h"
#include "core/profile/ReminderPlan.h"
#include "core/save/TimeController.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/device/LocalNotifications.h"
#include "platform/text/Localization.h"

namespace bix {

void NoticationController::Awake() {
    LocalNotifications::RegisterKinds(true, true, true);
    LocalNotifications::ClearDelivered();
    Stop();
}

void NoticationController::OnApplicationPause(bool paused) {
    LocalNotifications::ClearDelivered();
    Stop();  // also on a pause, so a reminder is never scheduled twice
    if (paused) ScheduleNotification();
}

void NoticationController::Stop() {
    // These are the ids PlanReminders hands out; a new id there needs this bound raised, or its
    // reminder would outlive the return to the app.
    for (int id = 1; id <= 4; ++id) LocalNotifications::Cancel(id);
}

void NoticationController::ScheduleNotification() {
    const Bix* bix = Bix::_bix.get();
    ReminderState s;
    // When reminders are off the plan comes back empty, and since Stop has already run on the
    // pause, nothing stays pending.
    s.on = go;
    // Without a profile this is false and the plan is empty, so the defaults of the other fields
    // do no harm.
    s.loaded = bix && bix->status == "init";
    if (bix) {
        s.shield = bix->get_shield();
        s.bean = bix->get_habichuela();
        s.beanLeft = bix->get_habichuela_time();
    }
    // With no clock livesLeft stays 0, which leaves out the lives reminder.
    if (auto* clock = TimeController::_TimeController.get()) s.livesLeft = clock->SaberRestante("vidas");
    s.idleVariant = Random::Range(0, 3);
    const ReminderPlanResult plan = PlanReminders(s);
    if (plan.cancelBean) LocalNotifications::Cancel(4);
    const bool android = Device::OperatingSystem().find("Android") != std::string::npos;
    for (const Reminder& r : plan.send) {
        const std::string title = Localization::Get(r.titleTerm), text = Localization::Get(r.textTerm);
        // The two calls take different units: the record carries seconds, while Send gets the
        // delay multiplied by 1000.
        if (android) {
            LocalNotifications::Schedule(
                CreateNotification(static_cast<double>(r.delaySeconds), 0, title, text));
        } else {
            LocalNotifications::Send(r.id, r.delaySeconds * 1000, title, text,
                                     Color(1, 68 / 255.0f, 68 / 255.0f, 1), true, true, true,
                                     "notify_icon_big");
        }
    }
}

NotificationRecord NoticationController::CreateNotification(double fireAfterSec, double repeatInterval,
                                                            const std::string& title,
                                                            const std::string& body) {
    // Only fills in a record; scheduling is left to the caller. The texts and times come from the
    // arguments, the rest is the same for each reminder.
    NotificationRecord n;
    n.alertBody = body;
    n.title = title;
    n.fireAfterSeconds = fireAfterSec;
    n.repeatInterval = repeatInterval;
    n.userInfo = {{"data", "add what is required"}};
    n.soundName = "Notification.mp3";
    n.hasAction = true;
    n.alertAction = "alert action";
    n.tickerText = "ticker ticks over here";
    n.largeIcon = "mindaroo_icon_notification.png";
    return n;
}

}  // namespace bix
