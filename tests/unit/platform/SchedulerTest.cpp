// Delayed calls by name: order, cancelling, pause, re-arming and calls on destroyed objects.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "Recorder.h"
#include "platform/core/Time.h"

namespace bix::test {
namespace {

// Components arm calls by method name, and the log they share shows which ones ran and in what
// order. Tests arm with Invoke or InvokeRepeating, step frames of 1/60 second and read the log
// through Calls. Due times follow the scaled clock, so pausing and jumping the clock change when a
// call comes due. IsInvoking and InvokeCount tell whether anything is still armed.
class SchedulerTest : public EngineTest {
protected:
    Recorder& Make(const std::string& id = "r") { return world().Create(id).Add<Recorder>(&log, id); }
    // Keeps only entries that contain one of these method names and drops whatever else the
    // recorders write. The match is on any part of the entry, so a recorder's id must not contain
    // such a name itself.
    std::vector<std::string> Calls() {
        std::vector<std::string> out;
        for (auto& s : log)
            if (s.find("Tick") != std::string::npos || s.find("Tock") != std::string::npos ||
                s.find("Count") != std::string::npos || s.find("Rearm") != std::string::npos ||
                s.find("CancelAll") != std::string::npos)
                out.push_back(s);
        return out;
    }
    std::vector<std::string> log;
};

// The two Tick calls share a due time, and b's comes first because it was armed first, although a
// was created earlier. Tock was armed before both but is due later, so it runs last.
TEST_F(SchedulerTest, CallsRunInOrderOfDueTimeThenOfArming) {
    Recorder& a = Make("a");
    Recorder& b = Make("b");
    a.Invoke("Tock", 0.5f);
    b.Invoke("Tick", 0.2f);
    a.Invoke("Tick", 0.2f);
    Frames(60);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"b.Tick", "a.Tick", "a.Tock"}));
}

// 59 frames reach 0.98 s and 61 reach 1.02 s. The check skips frame 60, where rounding of the
// summed steps could go either way.
TEST_F(SchedulerTest, CallFiresOnlyOnceItsTimeHasCome) {
    Recorder& r = Make();
    r.Invoke("Tick", 1.0f);
    Frames(59);
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(r.IsInvoking("Tick"));
    Frames(2);
    EXPECT_EQ(Calls().size(), 1u);
    EXPECT_FALSE(r.IsInvoking());
}

TEST_F(SchedulerTest, CancelTable) {
    struct Case {
        const char* name;
        std::function<void(Recorder&)> cancel;
        std::vector<std::string> expected;
    } cases[] = {
        {"all", [](Recorder& r) { r.CancelInvoke(); }, {}},
        {"by name", [](Recorder& r) { r.CancelInvoke("Tick"); }, {"r.Tock"}},
        {"unknown name", [](Recorder& r) { r.CancelInvoke("Nope"); }, {"r.Tick", "r.Tock"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        Recorder& r = Make();
        r.Invoke("Tick", 0.1f);
        r.Invoke("Tock", 0.2f);
        c.cancel(r);
        // Half a second, past both due times, so a call absent from the log was cancelled and not
        // merely late.
        Frames(30);
        EXPECT_EQ(Calls(), c.expected);
        // The recorder is removed before the next row, which makes another with the same id.
        Destroy(r.gameObject());
        Frames(1);
    }
}

TEST_F(SchedulerTest, CancelOnlyTouchesItsOwnComponent) {
    Recorder& a = Make("a");
    Recorder& b = Make("b");
    a.Invoke("Tick", 0.1f);
    b.Invoke("Tick", 0.1f);
    a.CancelInvoke();
    Frames(30);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"b.Tick"}));
}

// Both calls are already due when the pass begins, so the pass must look again at what is still
// armed before each call.
TEST_F(SchedulerTest, CallDuringPassCanCancelOthersDueInSamePass) {
    Recorder& r = Make();
    r.Invoke("CancelAll", 0.1f);
    r.Invoke("Tick", 0.1f);  // same due time, armed later: cancelled before it runs
    Frames(30);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"r.CancelAll"}));
}

// Two seconds' worth of frames at scale zero bring the call no closer. Afterwards 40 frames, or
// 0.67 s, cover the 0.5 s it still has to wait.
TEST_F(SchedulerTest, TimeScaleZeroHoldsCallsUntilResumed) {
    Recorder& r = Make();
    r.Invoke("Tick", 0.5f);
    Time::set_timeScale(0);
    Frames(120);
    EXPECT_TRUE(Calls().empty());
    Time::set_timeScale(1);
    Frames(40);
    EXPECT_EQ(Calls().size(), 1u);
}

// In 302 frames, just over five seconds, the call runs five times, and each run has armed the
// next, so a sixth is still waiting.
TEST_F(SchedulerTest, ReArmingChainRunsOncePerPeriod) {
    Recorder& r = Make();
    r.Invoke("Rearm", 1.0f);
    Frames(60 * 5 + 2);
    EXPECT_EQ(Calls().size(), 5u);
    EXPECT_TRUE(r.IsInvoking("Rearm"));
}

// After the hour's jump one overdue call runs, not 3600. It re-arms from the new time: 30 frames
// later nothing more has come, and 61 frames later the third has.
TEST_F(SchedulerTest, ReArmingAfterAClockJumpDoesNotBurst) {
    Recorder& r = Make();
    r.Invoke("Rearm", 1.0f);
    Frames(61);
    ASSERT_EQ(Calls().size(), 1u);
    Time::Advance(3600);
    Frames(1);
    EXPECT_EQ(Calls().size(), 2u);
    Frames(30);
    EXPECT_EQ(Calls().size(), 2u);
    Frames(31);
    EXPECT_EQ(Calls().size(), 3u);
}

// A fourth call would be due at 3.5 s, after the three seconds stepped here.
TEST_F(SchedulerTest, RepeatingCallKeepsItsRate) {
    Recorder& r = Make();
    r.InvokeRepeating("Tick", 0.5f, 1.0f);
    Frames(60 * 3);  // fires at 0.5, 1.5, 2.5
    EXPECT_EQ(Calls().size(), 3u);
}

// The count must reach zero as well: the armed entry is removed, not just passed over.
TEST_F(SchedulerTest, CallsOnDestroyedObjectsAreDropped) {
    Recorder& r = Make();
    r.Invoke("Tick", 0.5f);
    Destroy(r.gameObject());
    Frames(60);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(world().InvokeCount(), 0u);
}

// The name is looked up when the call is armed, so an unknown one never waits in the list.
TEST_F(SchedulerTest, UnknownMethodIsNotArmed) {
    Recorder& r = Make();
    r.Invoke("DoesNotExist", 0.1f);
    EXPECT_FALSE(r.IsInvoking());
}

// No frame is stepped: messages are delivered inside SendMessage, in the order the components were
// added. The result tells whether some component took the message.
TEST_F(SchedulerTest, MessageByNameReachesEveryComponentWithIntArgument) {
    GameObject& go = world().Create("both");
    go.Add<Recorder>(&log, "x");
    go.Add<Recorder>(&log, "y");
    EXPECT_TRUE(go.SendMessage("Count", 3));
    EXPECT_FALSE(go.SendMessage("Missing"));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"x.Count3", "y.Count3"}));
}

}  // namespace
}  // namespace bix::test
