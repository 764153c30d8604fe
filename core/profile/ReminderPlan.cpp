/*
 * Decides which reminders a pause should schedule, purely from the state passed in, without
 * touching the clock or the platform.
 */
#include "core/profile/ReminderPlan.h"

namespace bix {

ReminderPlanResult PlanReminders(const ReminderState& s) {
    ReminderPlanResult r;
    if (!s.on || !s.loaded) return r;
    // An active shield suppresses this reminder even while lives are missing.
    if (s.livesLeft > 0 && s.shield <= 0)  // lives refilled
        r.send.push_back({1, static_cast<long long>(s.livesLeft), "Global/push_vidasRecargadas_title",
                          "Global/push_vidasRecargadas_desc"});
    // Variant 1 gives the terms Global/push_inactividad1_title and _desc, so each variant needs
    // both texts.
    const std::string idle = "Global/push_inactividad" + std::to_string(s.idleVariant);
    r.send.push_back({2, 432000, idle + "_title", idle + "_desc"});  // five days idle, always
    // Tier 0 is a planted bean; only a negative tier asks for the roulette.
    if (s.bean < 0)                                                  // spin the roulette
        r.send.push_back({3, 172800, "Global/push_spinbix_title", "Global/push_spinbix_desc"});
    else if (s.beanLeft > 0)  // bean ready
        r.send.push_back({4, static_cast<long long>(s.beanLeft), "Global/push_habichuela_title",
                          "Global/push_habichuela_desc"});
    else
        r.cancelBean = true;
    return r;
}

}  // namespace bix
