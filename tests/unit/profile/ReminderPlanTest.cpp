/*
 * Checks which reminders PlanReminders asks for, after what delay and with which wording. Each
 * test fills a ReminderState, passes it in and reads the returned result, so nothing is actually
 * scheduled. The first test compares ids and delays in the order they are returned, along with the
 * flag that withdraws the bean reminder. The second draws each idle wording in turn.
 */
#include <gtest/gtest.h>

#include "core/profile/ReminderPlan.h"

namespace bix {
namespace {

struct Case {
    const char* what;
    ReminderState state;
    std::vector<std::pair<int, long long>> expected;  // id, delay in seconds
    bool cancelBean;
};

TEST(ReminderPlan, WhichRemindersAPauseSchedules) {
    // Leaves the on field at its default, which the cases that expect reminders rely on.
    auto st = [](float lives, float shield, int bean, float beanLeft) {
        ReminderState s;
        s.loaded = true;
        s.livesLeft = lives, s.shield = shield, s.bean = bean, s.beanLeft = beanLeft;
        return s;
    };
    ReminderState off = st(700, 0, -1, 0);
    off.on = false;
    ReminderState unloaded = st(700, 0, -1, 0);
    unloaded.loaded = false;
    // Delays drop the fraction, so 700.9 becomes 700. 432000 seconds is five days and 172800 is
    // two. Id 3 goes out with bean at -1 and id 4 with bean at 1; at 2 neither does, and
    // cancelBean is set.
    const Case cases[] = {
        {"lives short, no shield, no bean",
         st(700.9f, 0, -1, 0),
         {{1, 700}, {2, 432000}, {3, 172800}},
         false},
        {"shield left: no lives reminder", st(700, 30, -1, 0), {{2, 432000}, {3, 172800}}, false},
        {"full lives", st(0, 0, -1, 0), {{2, 432000}, {3, 172800}}, false},
        {"bean growing", st(0, 0, 1, 3600), {{2, 432000}, {4, 3600}}, false},
        {"bean ripe: withdrawn", st(0, 0, 2, 0), {{2, 432000}}, true},
        {"reminders off", off, {}, false},
        {"profile not loaded", unloaded, {}, false},
    };
    for (const Case& c : cases) {
        const ReminderPlanResult r = PlanReminders(c.state);
        std::vector<std::pair<int, long long>> got;
        for (const Reminder& m : r.send) got.emplace_back(m.id, m.delaySeconds);
        EXPECT_EQ(got, c.expected) << c.what;
        EXPECT_EQ(r.cancelBean, c.cancelBean) << c.what;
    }
}

TEST(ReminderPlan, IdleWordingFollowsTheDrawnVariant) {
    ReminderState s;
    s.loaded = true;
    for (int k = 0; k < 3; ++k) {
        s.idleVariant = k;
        const ReminderPlanResult r = PlanReminders(s);
        // Apart from loaded and the variant the state is at its defaults, which yields two
        // reminders with the idle one first.
        ASSERT_EQ(r.send.size(), 2u);
        EXPECT_EQ(r.send[0].titleTerm, "Global/push_inactividad" + std::to_string(k) + "_title");
        EXPECT_EQ(r.send[0].textTerm, "Global/push_inactividad" + std::to_string(k) + "_desc");
    }
}

}  // namespace
}  // namespace bix
