/*
 * Tests a clock that takes the device's time once and then advances with the time since boot, so
 * changes to the device clock do not move it. FakeDevice supplies the boot id, the boot counter
 * and the device clock, and the tests move them separately. Forget drops the state in memory, so
 * the next UtcNow has to work from the saved anchor, as after an app restart. A reboot makes the
 * old counter useless, and the last moment seen then serves as a lower bound.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TempDataDir.h"
#include "platform/core/Time.h"
#include "platform/device/TrustedClock.h"
#include "unit/platform/EngineFixture.h"

namespace bix::test {
namespace {

// A device whose boot, boot clock and wall clock the test moves by hand.
struct FakeDevice {
    std::string boot = "boot-1";
    double since = 100;
    double device = 1'700'000'000;
    // The callbacks read the fields through this, so later changes take effect without installing
    // again. The object must stay in place while they are in use.
    void Install() {
        TrustedClock::SetSource(
            {[this] { return boot; }, [this] { return since; }, [this] { return device; }});
    }
};

class TrustedClockTest : public ::testing::Test {
protected:
    void SetUp() override { dev.Install(); }
    // Removes the callbacks into dev before dev is destroyed.
    void TearDown() override { TrustedClock::SetSource(ClockSource::System()); }
    TempDataDir data{"clock"};
    FakeDevice dev;
    const double t0 = 1'700'000'000;
};

TEST_F(TrustedClockTest, FollowsTheBootClockNotTheDeviceClock) {
    struct Step {
        const char* what;
        double advanceBoot;  // seconds that really pass
        double deviceJump;   // what the player does to the device clock
        bool restartApp;
        double expected;  // trusted time, relative to t0
    };
    const Step steps[] = {
        {"first start takes the device clock", 0, 0, false, 0},
        {"an hour passes", 3600, 0, false, 3600},
        {"device clock set a day ahead", 10, 86400, false, 3610},
        {"device clock set two days back", 10, -2 * 86400, false, 3620},
        {"app restarted in the same boot", 500, 0, true, 4120},
        {"device clock jumps again, then restart", 60, 7 * 86400, true, 4180},
    };
    // The steps build on one another. Expected time is the sum of advanceBoot alone: 3600 + 10 +
    // 10 + 500 + 60 = 4180, with no device jump in it.
    for (const auto& s : steps) {
        dev.since += s.advanceBoot;
        dev.device += s.advanceBoot + s.deviceJump;
        if (s.restartApp) TrustedClock::Forget();
        EXPECT_DOUBLE_EQ(TrustedClock::UtcNow() - t0, s.expected) << s.what;
    }
}

TEST_F(TrustedClockTest, RebootTakesTheDeviceClockButNeverGoesBack) {
    struct Case {
        const char* what;
        double deviceAtReboot;  // relative to t0
        double expected;
    };
    // Before each reboot the app ran 600 s from t0 and saved at pause.
    const Case cases[] = {
        {"clock moved on normally while off", 5000, 5000},
        {"clock set back behind the last moment seen", -86400, 600},
        {"clock just behind the last moment", 599, 600},
    };
    for (const auto& c : cases) {
        // A folder per case keeps the anchor saved by the previous one from being read.
        TempDataDir fresh{"clock-reboot"};
        dev = FakeDevice{};
        dev.Install();
        EXPECT_DOUBLE_EQ(TrustedClock::UtcNow(), t0);
        dev.since += 600;
        EXPECT_DOUBLE_EQ(TrustedClock::UtcNow(), t0 + 600);
        // Stores t0 + 600 as the last moment seen. After the reboot the result is the later of
        // that and the device clock: 5000 gives 5000, while 599 and -86400 both give 600.
        TrustedClock::Save();
        dev.boot = "boot-2";
        dev.since = 20;
        dev.device = t0 + c.deviceAtReboot;
        TrustedClock::Forget();
        EXPECT_DOUBLE_EQ(TrustedClock::UtcNow() - t0, c.expected) << c.what;
        // After the reboot the new counter carries the time on, so the case held at 600 reads 630.
        dev.since += 30;
        EXPECT_DOUBLE_EQ(TrustedClock::UtcNow() - t0, c.expected + 30) << c.what << ", then 30 s later";
    }
}

TEST_F(TrustedClockTest, BootClockGoingBackIsTreatedAsReboot) {
    TrustedClock::UtcNow();
    dev.since += 1000;
    double before = TrustedClock::UtcNow();
    // The counter falls from 1100 to 5 under an unchanged boot id. With the device clock also
    // behind, time holds at t0 + 1000 and then moves on from there.
    dev.since = 5;  // same id, yet the counter restarted
    dev.device = t0 - 50000;
    EXPECT_DOUBLE_EQ(TrustedClock::UtcNow(), before);
    dev.since += 10;
    EXPECT_DOUBLE_EQ(TrustedClock::UtcNow(), before + 10);
}

TEST_F(TrustedClockTest, UnreadableAnchorStartsAgainFromTheDeviceClock) {
    const char* files[] = {"garbage", "{\"boot\":\"boot-1\"}", "[1,2,3]",
                           "{\"boot\":1,\"sinceBoot\":1,\"utc\":1,\"last\":1}"};
    for (const char* text : files) {
        std::ofstream(TrustedClock::path()) << text;
        // Without this the state in memory would be used and the file never read.
        TrustedClock::Forget();
        EXPECT_DOUBLE_EQ(TrustedClock::UtcNow(), dev.device) << text;
    }
}

class TrustedClockEngineTest : public EngineTest {};

TEST_F(TrustedClockEngineTest, VirtualRunMovesWithAdvanceButNotWithTheDeviceClock) {
    TrustedClock::SetSource(ClockSource::System());
    double start = TrustedClock::UtcNow();
    Time::SetDeviceClockOffset(3 * 86400);
    Frames(60);
    // Sixty frames make one second, and the three-day offset adds nothing. The advance of 3600 s
    // below does count, giving 3601.
    EXPECT_NEAR(TrustedClock::UtcNow() - start, 1.0, 1e-6);
    Time::Advance(3600);
    EXPECT_NEAR(TrustedClock::UtcNow() - start, 3601.0, 1e-6);
    // The offset is global, so it is cleared for the tests that follow.
    Time::SetDeviceClockOffset(0);
}

}  // namespace
}  // namespace bix::test
