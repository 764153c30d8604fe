// Resumable steps: waits, pause, nesting, stopping on deactivate/destroy, and failures.
#include <gtest/gtest.h>

#include <stdexcept>

#include "EngineFixture.h"
#include "platform/core/Time.h"

namespace bix::test {
namespace {

// Logs from small coroutines show how a component's resumable steps begin, wait, nest and stop.
// Each test makes a Stepper, hands one or more of its Routines to StartCoroutine, steps the engine
// with Frames and compares what was written with what should have run. The body runs up to its
// first co_await inside StartCoroutine; later parts run only while frames are stepped, at 1/60
// second a frame. RoutineCount falling to zero shows that a finished, failed or stopped step
// leaves nothing behind in the world.
class Stepper : public Component {
public:
    std::vector<std::string> log;
    Routine Seconds(float s) {
        log.push_back("begin");
        co_await WaitForSeconds(s);
        log.push_back("scaled");
    }
    Routine Realtime(float s) {
        co_await WaitForSecondsRealtime(s);
        log.push_back("realtime");
    }
    Routine Frames() {
        log.push_back("f0");
        co_await NextFrame{};
        log.push_back("f1");
        co_await EndOfFrame{};
        log.push_back("eof");
    }
    Routine Child() {
        log.push_back("child-begin");
        co_await WaitForSeconds(0.1f);
        log.push_back("child-end");
    }
    Routine Parent() {
        co_await Child();
        log.push_back("parent-after-child");
    }
    Routine Thrower() {
        co_await NextFrame{};
        throw std::runtime_error("bad reply");
    }
    // The exception leaves Thrower after its frame wait and comes out of this co_await, so the
    // line below it is skipped and this routine ends too.
    Routine ParentOfThrower() {
        co_await Thrower();
        log.push_back("must-not-run");
    }
    // SetActive(false) is called from inside the running body and returns into it, so the body
    // still goes on to its next co_await. It is that second wait which must not be resumed.
    Routine DeactivatesItself() {
        log.push_back("a");
        co_await NextFrame{};
        gameObject().SetActive(false);
        co_await NextFrame{};
        log.push_back("must-not-run");
    }
    // Waits a frame, notes its tag in a shared log and may stop another object's steps.
    Routine Tagged(std::vector<std::string>& out, std::string tag, Stepper* stops) {
        co_await NextFrame{};
        out.push_back(tag);
        if (stops) stops->StopAllCoroutines();
    }
    // The pending value is passed by value, yet the caller completes its own copy later, so copies
    // must share one state.
    Routine Awaits(Pending<int> p) {
        int v = co_await p;
        log.push_back("got" + std::to_string(v));
    }
};

class RoutineTest : public EngineTest {
protected:
    Stepper& Make() { return world().Create("s").Add<Stepper>(); }
};

// Twenty frames are 0.33 s, short of the 0.5 s wait; forty are 0.67 s, past it.
TEST_F(RoutineTest, StartsSynchronouslyUntilFirstWait) {
    Stepper& s = Make();
    s.StartCoroutine(s.Seconds(0.5f));
    EXPECT_EQ(s.log, (std::vector<std::string>{"begin"}));
    Frames(20);
    EXPECT_EQ(s.log.size(), 1u);
    Frames(20);
    EXPECT_EQ(s.log.back(), "scaled");
    EXPECT_EQ(world().RoutineCount(), 0u);
}

// At scale zero, 60 frames pass a full second of real time but no scaled time, so only the
// realtime wait of 0.2 s ends. Back at scale one, 20 frames give 0.33 s and the scaled one ends
// too.
TEST_F(RoutineTest, PauseHoldsScaledWaitsButNotRealtimeOnes) {
    Stepper& s = Make();
    s.StartCoroutine(s.Seconds(0.2f));
    s.StartCoroutine(s.Realtime(0.2f));
    Time::set_timeScale(0);
    Frames(60);
    EXPECT_EQ(s.log, (std::vector<std::string>{"begin", "realtime"}));
    Time::set_timeScale(1);
    Frames(20);
    EXPECT_EQ(s.log.back(), "scaled");
}

// One frame is enough for both waits: the step resumes for "f1", then its end-of-frame wait is met
// before that same frame is over.
TEST_F(RoutineTest, NextFrameAndEndOfFrame) {
    Stepper& s = Make();
    s.StartCoroutine(s.Frames());
    EXPECT_EQ(s.log, (std::vector<std::string>{"f0"}));
    Frames(1);
    EXPECT_EQ(s.log, (std::vector<std::string>{"f0", "f1", "eof"}));
}

TEST_F(RoutineTest, ChildStepResumesParent) {
    Stepper& s = Make();
    s.StartCoroutine(s.Parent());
    Frames(30);
    EXPECT_EQ(s.log, (std::vector<std::string>{"child-begin", "child-end", "parent-after-child"}));
}

TEST_F(RoutineTest, ExceptionEndsTheWholeStepWithoutEscaping) {
    Stepper& s = Make();
    s.StartCoroutine(s.ParentOfThrower());
    EXPECT_NO_THROW(Frames(5));
    EXPECT_TRUE(s.log.empty());
    EXPECT_EQ(world().RoutineCount(), 0u);
}

// Seconds(0.1f) would log "scaled" well within the 30 frames, so a log that still holds only
// "begin" proves the stop worked.
TEST_F(RoutineTest, StopTable) {
    struct Case {
        const char* name;
        std::function<void(Stepper&)> stop;
    } cases[] = {
        {"StopAllCoroutines", [](Stepper& s) { s.StopAllCoroutines(); }},
        {"deactivate", [](Stepper& s) { s.gameObject().SetActive(false); }},
        {"deactivate parent", [](Stepper& s) { s.transform().parent()->gameObject().SetActive(false); }},
        {"destroy", [](Stepper& s) { Destroy(s.gameObject()); }},
        {"destroy component", [](Stepper& s) { Destroy(s); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& parent = world().Create("p");
        Stepper& s = world().Create("s", &parent.transform()).Add<Stepper>();
        Ref<Stepper> ref(s);
        s.StartCoroutine(s.Seconds(0.1f));
        c.stop(s);
        Frames(30);
        // Some rows destroy the component, which leaves s dangling. The Ref turns false then, and
        // the log may be read only while it holds.
        if (ref) {
            EXPECT_EQ(s.log, (std::vector<std::string>{"begin"}));
            // A stopped step does not come back when the object is switched on again.
            s.gameObject().SetActive(true);
            // Both objects are switched on because a row may have switched off either one, and a
            // child under an inactive parent would prove nothing.
            parent.SetActive(true);
            Frames(30);
            EXPECT_EQ(s.log.size(), 1u);
        }
        EXPECT_EQ(world().RoutineCount(), 0u);
        // The next row builds its own pair, so this one is cleared away first.
        Destroy(parent);
        Frames(1);
    }
}

// All 200 steps wait for the same frame. Number 140 is already due when number 10 stops it, so the
// pass has to notice the stop before reaching it; the other 199 keep their start order.
TEST_F(RoutineTest, ManyStepsResumeInStartOrderAndAStoppedOneDoesNotRun) {
    std::vector<Stepper*> steppers;
    for (int i = 0; i < 200; ++i) steppers.push_back(&Make());
    std::vector<std::string> out, expected;
    for (int i = 0; i < 200; ++i) {
        // The tenth stops the hundred-and-fortieth before its turn in the same frame.
        Stepper* stops = i == 10 ? steppers[140] : nullptr;
        steppers[i]->StartCoroutine(steppers[i]->Tagged(out, std::to_string(i), stops));
        if (i != 140) expected.push_back(std::to_string(i));
    }
    Frames(2);
    EXPECT_EQ(out, expected);
    EXPECT_EQ(world().RoutineCount(), 0u);
}

TEST_F(RoutineTest, StepThatDeactivatesItsOwnObjectStopsSafely) {
    Stepper& s = Make();
    s.StartCoroutine(s.DeactivatesItself());
    Frames(5);
    EXPECT_EQ(s.log, (std::vector<std::string>{"a"}));
    EXPECT_EQ(world().RoutineCount(), 0u);
}

// Zero is the handle for a refused start. The empty log also shows that calling Seconds only
// builds the routine: its "begin" is written when it is started, not when it is made.
TEST_F(RoutineTest, CannotStartOnInactiveObject) {
    Stepper& s = Make();
    s.gameObject().SetActive(false);
    EXPECT_EQ(s.StartCoroutine(s.Seconds(0.1f)), 0u);
    EXPECT_TRUE(s.log.empty());
}

// The step stays parked however many frames go by, and the value given to Complete becomes the
// result of co_await.
TEST_F(RoutineTest, AwaitsAPendingValue) {
    Stepper& s = Make();
    Pending<int> p;
    s.StartCoroutine(s.Awaits(p));
    Frames(3);
    EXPECT_TRUE(s.log.empty());
    p.Complete(42);
    Frames(1);
    EXPECT_EQ(s.log, (std::vector<std::string>{"got42"}));
}

// The test's copy of the pending value outlives the step that waited on it, so completing it must
// not resume a routine whose owner is gone.
TEST_F(RoutineTest, PendingCompletedAfterOwnerDiesReachesNobody) {
    Stepper& s = Make();
    Pending<int> p;
    s.StartCoroutine(s.Awaits(p));
    Destroy(s.gameObject());
    Frames(1);
    p.Complete(1);
    EXPECT_NO_THROW(Frames(2));
    EXPECT_EQ(world().RoutineCount(), 0u);
}

}  // namespace
}  // namespace bix::test
