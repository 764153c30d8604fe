#pragma once
#include <string>
#include <vector>

namespace bix {

// What the profile looks like when the app goes to the background, as far as reminders care.
struct ReminderState {
    bool on = true;       // the "Notifs" setting
    bool loaded = false;  // the profile's status is "init"
    float livesLeft = 0;  // seconds until every life is back
    float shield = 0;     // shield seconds left
    int bean = -1;        // planted bean tier, -1 for none
    float beanLeft = 0;   // growth seconds left
    int idleVariant = 0;  // 0..2, the wording of the five-days reminder
};

struct Reminder {
    int id = 0;
    long long delaySeconds = 0;  // whole seconds
    std::string titleTerm, textTerm;
};

struct ReminderPlanResult {
    std::vector<Reminder> send;  // in sending order: 1, 2, then 3 or 4
    bool cancelBean = false;     // a planted bean already ripe: reminder 4 is withdrawn instead
};

// The reminders to schedule on a pause; nothing while reminders are off or the profile is not loaded.
ReminderPlanResult PlanReminders(const ReminderState& s);

}  // namespace bix
