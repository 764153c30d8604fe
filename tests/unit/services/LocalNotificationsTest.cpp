/*
 * Follows local notifications from scheduling to delivery on the engine fixture's clock, which
 * moves by frames or by an explicit advance. A due notification leaves the scheduled list for the
 * delivered one, and raises the shown event if the app was running at that moment. Closing and
 * reopening the service stands for an app restart and makes it read its schedule back from disk.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Time.h"
#include "platform/device/LocalNotifications.h"
#include "unit/platform/EngineFixture.h"

namespace bix::test {
namespace {

const Color kRed(1.0f, 68 / 255.0f, 68 / 255.0f, 1.0f);

class LocalNotificationsTest : public EngineTest {
protected:
    // Uses id 1 throughout, so a second call reschedules the first. The delay is in milliseconds.
    void SendLives(int64_t ms) {
        LocalNotifications::Send(1, ms, "Vidas", "Ya tienes todas", kRed, true, true, true,
                                 "notify_icon_big");
    }
    std::vector<int> Ids(const std::vector<LocalNotification>& list) {
        std::vector<int> ids;
        for (auto& n : list) ids.push_back(n.id);
        return ids;
    }
};

TEST_F(LocalNotificationsTest, SendReplacesTheSameIdAndCancelRemovesIt) {
    double now = Time::UtcNow();
    SendLives(700'000);
    LocalNotifications::Send(2, 432'000'000, "Hola", "Te echamos de menos", kRed, true, true, true, "");
    SendLives(1'500);  // the same id again: rescheduled, not doubled
    auto s = LocalNotifications::Scheduled();
    ASSERT_EQ(Ids(s), (std::vector<int>{1, 2}));
    // The later call wins: 1,500 ms gives now + 1.5, not now + 700. Exact comparison works because
    // no frame runs after now is read.
    EXPECT_DOUBLE_EQ(s[0].fireAt, now + 1.5);
    EXPECT_EQ(s[0].title, "Vidas");
    EXPECT_EQ(s[0].color, kRed);
    LocalNotifications::Cancel(1);
    // Cancelling an id that was never scheduled leaves the others alone.
    LocalNotifications::Cancel(99);
    EXPECT_EQ(Ids(LocalNotifications::Scheduled()), (std::vector<int>{2}));
}

TEST_F(LocalNotificationsTest, ShownWhenDueWhileTheAppRuns) {
    std::vector<std::string> shown;
    auto sub =
        LocalNotifications::Shown().Subscribe([&](const LocalNotification& n) { shown.push_back(n.title); });
    SendLives(1'000);
    Frames(30);  // half a second
    EXPECT_TRUE(shown.empty());
    // At 60 frames a second, 30 + 40 frames make about 1.17 s, just past the delay of one second.
    Frames(40);
    EXPECT_EQ(shown, (std::vector<std::string>{"Vidas"}));
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    EXPECT_EQ(Ids(LocalNotifications::Delivered()), (std::vector<int>{1}));
    Frames(60);
    EXPECT_EQ(shown.size(), 1u) << "shown once";
    LocalNotifications::ClearDelivered();
    EXPECT_TRUE(LocalNotifications::Delivered().empty());
}

TEST_F(LocalNotificationsTest, ScheduleSurvivesARestart) {
    SendLives(60'000);
    NotificationRecord r;
    r.title = "Judía";
    r.alertBody = "Tu judía está lista";
    // This delay is in seconds, unlike the milliseconds of Send.
    r.fireAfterSeconds = 3600;
    r.userInfo = {{"data", "add what is required"}};
    r.soundName = "Notification.mp3";
    LocalNotifications::Schedule(r);
    LocalNotifications::Schedule(r);  // records without an id never replace each other

    LocalNotifications::Close();
    LocalNotifications::Open();
    auto s = LocalNotifications::Scheduled();
    // Records without an id are listed as 0, and both copies are kept.
    ASSERT_EQ(Ids(s), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(s[1].text, "Tu judía está lista");
    EXPECT_EQ(s[1].userInfo.at("data"), "add what is required");

    // Closed for two minutes: the first came due meanwhile and is delivered, not shown now.
    int shown = 0;
    auto sub = LocalNotifications::Shown().Subscribe([&](const LocalNotification&) { ++shown; });
    LocalNotifications::Close();
    // The clock moves while the service is closed: 120 s passes the 60 s notification but not the
    // two due after 3600 s.
    Time::Advance(120);
    LocalNotifications::Open();
    EXPECT_EQ(Ids(LocalNotifications::Delivered()), (std::vector<int>{1}));
    EXPECT_EQ(LocalNotifications::Scheduled().size(), 2u);
    EXPECT_EQ(shown, 0);
}

TEST_F(LocalNotificationsTest, UnreadableScheduleStartsEmpty) {
    // The texts fail at different depths: not JSON, a list of the wrong type, and entries whose
    // fields have the wrong type.
    for (const char* text :
         {"garbage", "{\"scheduled\": 5}", "{\"scheduled\": [{\"id\": \"x\"}, {\"title\": 1}]}"}) {
        std::ofstream(LocalNotifications::path()) << text;
        LocalNotifications::Open();
        EXPECT_TRUE(LocalNotifications::Scheduled().empty()) << text;
        SendLives(1000);
        // A count of one also shows that Open replaces the list in memory, as the notification
        // from the previous round is gone.
        EXPECT_EQ(LocalNotifications::Scheduled().size(), 1u);
    }
}

}  // namespace
}  // namespace bix::test
