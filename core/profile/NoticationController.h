#pragma once
#include "platform/core/Component.h"

namespace bix {

struct NotificationRecord;

// The local reminders (lives refilled, five days idle, spin the roulette, bean ready), scheduled each
// time the app goes to the background and withdrawn when it comes back. On the profile object.
class NoticationController : public Component {
public:
    bool go = true;
    void set_go(bool on) { go = on; }  // takes effect at the next pause

    void Awake() override;
    void OnApplicationPause(bool paused) override;

    void Stop();  // cancels reminders 1 to 4
    void ScheduleNotification();
    static NotificationRecord CreateNotification(double fireAfterSec, double repeatInterval,
                                                 const std::string& title, const std::string& body);
};

}  // namespace bix
