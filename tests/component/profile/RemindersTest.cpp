/*
 * Pauses and resumes the engine and reads back which local notifications are scheduled. The tests
 * set profile fields directly, call NotifyPause and compare ids as a set. A set hides duplicates,
 * so the repeated pause is checked by the raw list's size.
 */
#include <set>

#include "platform/core/Time.h"
#include "platform/device/LocalNotifications.h"
#include "tests/component/profile/ProfileFixture.h"

namespace bix::test {
namespace {

class RemindersTest : public ProfileTest {
protected:
    std::set<int> ScheduledIds() {
        std::set<int> ids;
        for (auto& n : LocalNotifications::Scheduled()) ids.insert(n.id);
        return ids;
    }
};

TEST_F(RemindersTest, PauseSchedulesTheTableAndResumeWithdrawsIt) {
    MakeProfile();
    ASSERT_TRUE(save().GuardarData(42, "Bixi", "0"));
    bix().status = "init";
    clocks().McFly("vidas", 700);  // lives are back in 700 s
    engine_->NotifyPause(true);
    EXPECT_EQ(ScheduledIds(), (std::set<int>{1, 2, 3}));
    for (auto& n : LocalNotifications::Scheduled()) {
        if (n.id != 1) continue;
        EXPECT_NEAR(n.fireAt - Time::WallNow(), 700, 1.5);
    }

    // Two pauses in a row never pile up duplicates.
    engine_->NotifyPause(true);
    EXPECT_EQ(LocalNotifications::Scheduled().size(), 3u);

    engine_->NotifyPause(false);
    EXPECT_TRUE(ScheduledIds().empty());
}

TEST_F(RemindersTest, NothingWhileSwitchedOffOrBeforeTheProfileLoads) {
    MakeProfile();
    bix().status = "not_init";
    engine_->NotifyPause(true);
    EXPECT_TRUE(ScheduledIds().empty());

    bix().status = "init";
    // Status went back to "init" first, so the empty set is down to this switch alone.
    bix().GetComponent<NoticationController>()->set_go(false);
    engine_->NotifyPause(true);
    EXPECT_TRUE(ScheduledIds().empty());
}

TEST_F(RemindersTest, AGrowingBeanRemindsWhenRipeInsteadOfTheRoulette) {
    MakeProfile();
    bix().status = "init";
    bix().habichuela_value = 1;
    bix().habichuela_time = 3600;
    engine_->NotifyPause(true);
    // Against the first test's {1, 2, 3}, id 4 appears and 3 is gone; 1 is absent too, where no
    // lives clock was moved.
    EXPECT_EQ(ScheduledIds(), (std::set<int>{2, 4}));
}

}  // namespace
}  // namespace bix::test
