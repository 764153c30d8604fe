/*
 * Plays small JSON state machines on a test object and checks which state is current, what the
 * tracks write and on which frame events fire. The fixture builds the object and collects events
 * by two routes: the animator's own signal, stored with a frame number, and the method calls that
 * reach a Recorder component. Most tests set parameters, step frames of 1/60 s and compare the
 * playhead with times worked out from the JSON; a few tick the animator directly, which leaves the
 * frame number alone. The last two tests need no object: they check how controller text is refused
 * and how loaded files are cached.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Time.h"
#include "platform/render/Shape.h"
#include "unit/platform/EngineFixture.h"
#include "unit/platform/Recorder.h"

namespace bix::test {
namespace {

// A button: idles, bumps on PRESS, lights while ON, and a seasonal variant reachable from anywhere.
constexpr const char* kButton = R"({
  "parameters": {"PRESS": "trigger", "ON": "bool", "Seasonal": "int", "Speed": {"type": "float", "default": 0.5}},
  "layers": [{
    "name": "Base", "default": "Idle",
    "states": [
      {"name": "Idle", "length": 1, "loop": true, "events": [{"time": 0.25, "call": "Tick"}]},
      {"name": "Press", "length": 0.5,
       "tracks": [{"property": "scale", "keys": [[0, [1, 1, 1]], [0.25, [1.2, 1.2, 1]], [0.5, [1, 1, 1]]]}],
       "events": [{"time": 0, "call": "Count", "int": 1}, {"time": 0.5, "call": "Count", "int": 2}]},
      {"name": "On", "length": 0.2,
       "tracks": [{"path": "Glow", "property": "active", "keys": [[0, 1]]},
                  {"property": "color", "keys": [[0, "#FF0000FF"], [0.2, "#00FF00FF"]]}]},
      {"name": "Big", "length": 1, "tracks": [{"property": "position.y", "keys": [[0, 0], [1, 2]]}]}
    ],
    "transitions": [
      {"from": "Idle", "to": "Press", "when": {"param": "PRESS"}},
      {"from": "Press", "to": "Idle", "exitTime": 1},
      {"from": "Idle", "to": "On", "when": {"param": "ON", "is": true}},
      {"from": "On", "to": "Idle", "when": {"param": "ON", "is": false}},
      {"from": "*", "to": "Big", "when": [{"param": "Seasonal", "equals": 1}]}
    ]
  }]
})";

// Three states chained by exit times, each calling Tock as it starts.
constexpr const char* kChain = R"({
  "layers": [{
    "default": "A",
    "states": [
      {"name": "A", "length": 0.3, "events": [{"time": 0, "call": "Tock"}]},
      {"name": "B", "length": 0.3, "events": [{"time": 0, "call": "Tock"}]},
      {"name": "C", "length": 1, "events": [{"time": 0, "call": "Tock"}]}
    ],
    "transitions": [{"from": "A", "to": "B", "exitTime": 1}, {"from": "B", "to": "C", "exitTime": 1}]
  }]
})";

std::shared_ptr<const AnimatorController> Controller(const char* text) {
    auto c = std::make_shared<AnimatorController>();
    // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a value.
    // A parse error is therefore reported here and the test still carries on.
    std::string err;
    EXPECT_TRUE(AnimatorController::FromText(text, *c, &err)) << err;
    return c;
}

// Holds what the animator under test reports. The frame count moves only in Run, so a test that
// compares frame numbers has to step through it.
class AnimatorTest : public EngineTest {
protected:
    Animator& Make(const char* text) {
        GameObject& go = world().Create("Button");
        go.Add<Recorder>(&log, "btn");
        go.Add<Shape>(Shape::Kind::Rect, Vector2{1, 1}, Color::white());
        GameObject& glow = world().Create("Glow", &go.transform());
        // Glow starts inactive so that the "active" track of the On state has something to change.
        glow.SetActive(false);
        auto& a = go.Add<Animator>(Controller(text));
        // Stores the frame and the state that owns the event, while the Recorder logs the method
        // and its argument. There is one subscription slot, so a test that calls Make twice should
        // not rely on the first animator's entries here.
        sub = a.onEvent.Subscribe([this](const AnimEvent& e, const std::string& state) {
            fired.push_back({frame, state + "." + e.method});
        });
        return a;
    }
    // Steps one frame at a time, numbering them from 1.
    void Run(int n) {
        for (int i = 0; i < n; ++i) {
            // Counted before the step, so an event fired during the step is stored under that
            // step's own number, starting at 1.
            ++frame;
            Frames(1);
        }
    }
    int frame = 0;
    std::vector<std::string> log;
    std::vector<std::pair<int, std::string>> fired;
    // Declared last, so it is destroyed first, before the lists its handler writes to.
    Subscription sub;
};

TEST_F(AnimatorTest, LoopingStateFiresItsEventOncePerCycle) {
    Make(kButton);
    Run(140);
    // At 1/60 s a frame the playhead reaches 0.25 s on frame 15, 1.25 s on frame 75, 2.25 s on 135.
    EXPECT_EQ(fired, (std::vector<std::pair<int, std::string>>{
                         {15, "Idle.Tick"}, {75, "Idle.Tick"}, {135, "Idle.Tick"}}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "btn.Tick"), 3);
}

TEST_F(AnimatorTest, TriggerPlaysTheStateAndItsEventsFireWhereTheTimelineSays) {
    Animator& a = Make(kButton);
    Run(5);
    a.SetTrigger("PRESS");
    Run(1);  // frame 6: the trigger acts in the frame it is set; the state's time is one frame in
    EXPECT_TRUE(a.IsInState("Press"));
    EXPECT_EQ(fired.back(), (std::pair<int, std::string>{6, "Press.Count"}));
    EXPECT_EQ(log.back(), "btn.Count1");

    // EventTime finds the first Count, at 0 s, hence the added 0.5. That is 30 frames, and frame 6
    // was already the first of them, so the end falls on 6 + 30 - 1 = 35.
    float end = *a.controller()->EventTime("Press", "Count") + 0.5f;  // the second Count, at 0.5 s
    int endFrame = 6 + static_cast<int>(std::lround(end * 60)) - 1;
    Run(14);  // 15 frames in: 0.25 s, the top of the bump
    EXPECT_NEAR(a.transform().localScale.x, 1.2f, 1e-3f);
    Run(endFrame - frame);
    // The event at the very end of Press still fires, under Press's name, although the animator is
    // in Idle by the time the frame is over.
    EXPECT_EQ(fired.back(), (std::pair<int, std::string>{endFrame, "Press.Count"}));
    EXPECT_EQ(log.back(), "btn.Count2");
    EXPECT_TRUE(a.IsInState("Idle"));  // the exit time hands over in the same frame
    EXPECT_NEAR(a.GetCurrentStateInfo().time, 0, 1e-5f);
    Run(60);
    EXPECT_TRUE(a.IsInState("Idle"));  // the trigger was consumed
}

TEST_F(AnimatorTest, AnUnusedTriggerWaitsUntilResetOrUsed) {
    Animator& a = Make(kButton);
    a.SetBool("ON", true);
    Run(1);
    EXPECT_TRUE(a.IsInState("On"));
    a.SetTrigger("PRESS");  // no transition from On uses it
    Run(3);
    a.SetBool("ON", false);
    Run(1);
    EXPECT_TRUE(a.IsInState("Idle"));  // one condition transition a frame
    Run(1);
    EXPECT_TRUE(a.IsInState("Press"));  // the trigger was still set when Idle came back

    // Press ignores ON and leaves by its exit time, so its 0.5 s must run out before Idle can pass
    // on to On. 40 frames cover the 30 of Press and the change after it.
    a.SetBool("ON", true);
    Run(40);
    ASSERT_TRUE(a.IsInState("On"));
    a.SetTrigger("PRESS");
    a.ResetTrigger("PRESS");
    a.SetBool("ON", false);
    // The first frame goes back to Idle; a trigger still set would start Press on the second, as
    // it did above.
    Run(2);
    EXPECT_TRUE(a.IsInState("Idle"));
}

TEST_F(AnimatorTest, BoolStatesDriveChildrenAndColour) {
    Animator& a = Make(kButton);
    GameObject* glow = world().Find("Button/Glow", true);
    auto* shape = a.GetComponent<Shape>();
    a.SetBool("ON", true);
    EXPECT_TRUE(a.GetBool("ON"));
    // On is entered on the first of these frames and its time counts from there: six frames are
    // 0.1 s, halfway from red to green, so both channels read 0.5.
    Run(6);  // 0.1 s of 0.2
    EXPECT_TRUE(glow->activeSelf());
    EXPECT_NEAR(shape->color.r, 0.5f, 1e-3f);
    EXPECT_NEAR(shape->color.g, 0.5f, 1e-3f);
    Run(30);
    EXPECT_EQ(shape->color, Color(0, 1, 0, 1));  // held at the end
}

TEST_F(AnimatorTest, AnyStateTransitionOnAnIntegerDoesNotRestartItself) {
    Animator& a = Make(kButton);
    // The transition asks for exactly 1, so 2 must leave the animator in Idle.
    a.SetInteger("Seasonal", 2);
    Run(2);
    EXPECT_TRUE(a.IsInState("Idle"));
    a.SetInteger("Seasonal", 1);
    EXPECT_EQ(a.GetInteger("Seasonal"), 1);
    Run(30);
    EXPECT_TRUE(a.IsInState("Big"));
    // The condition stays true all the while Big plays. If the any-state transition could enter
    // its own target again, the time would be thrown back on each frame instead of reaching 0.5 s;
    // at that point the track from 0 to 2 gives a height of 1.
    EXPECT_NEAR(a.GetCurrentStateInfo().time, 0.5f, 1e-4f);
    EXPECT_NEAR(a.transform().localPosition.y, 1.0f, 1e-3f);
}

TEST_F(AnimatorTest, PlayAtANormalisedTimeSkipsEarlierEvents) {
    Animator& a = Make(kButton);
    // Layer 0, at half of Press's 0.5 s: the playhead starts at 0.25 s, on the key that holds 1.2.
    ASSERT_TRUE(a.Play("Press", 0, 0.5f));
    EXPECT_NEAR(a.GetCurrentStateInfo().normalizedTime, 0.5f, 1e-6f);
    // A tick of no length moves no time but still writes the pose to the transform.
    a.Tick(0);
    EXPECT_NEAR(a.transform().localScale.x, 1.2f, 1e-4f);
    EXPECT_TRUE(fired.empty());  // the event at 0 lies before the start point
    EXPECT_FALSE(a.Play("Nowhere"));
    // An unknown state and a layer that doesn't exist are both refused by returning false.
    EXPECT_FALSE(a.Play("Press", 3));
}

TEST_F(AnimatorTest, SpeedScalesTheTimeline) {
    Animator& a = Make(kButton);
    a.speed = 2;
    a.Play("Press");
    // 15 frames at 1/60 s, doubled, are exactly the length of Press, so its closing event falls on
    // frame 15 instead of 30.
    Run(15);  // 0.5 s of state time at double speed
    EXPECT_EQ(log.back(), "btn.Count2");
    EXPECT_EQ(fired.back().first, 15);
    a.speed = 0;
    a.Play("Big");
    Run(20);
    EXPECT_EQ(a.GetCurrentStateInfo().time, 0);
}

TEST_F(AnimatorTest, ExitTimesCarryTheRestOfTheFrameIntoTheNextState) {
    Animator& a = Make(kChain);
    std::vector<std::string> states;
    for (int i = 0; i < 3; ++i) {
        // Ticked directly with a step close to a whole state's length, so that two of the three
        // ticks cross an exit time. At frame length the carried remainder would be too small to
        // see.
        a.Tick(0.25f);
        auto info = a.GetCurrentStateInfo();
        states.push_back(info.name + "@" + std::to_string(std::lround(info.time * 100)));
    }
    // 0.25 in A; 0.5 = A's 0.3 + 0.2 of B; 0.75 = 0.3 + 0.3 + 0.15 of C.
    EXPECT_EQ(states, (std::vector<std::string>{"A@25", "B@20", "C@15"}));
    // One Tock per state: an event at time 0 fires even when the state is entered partway through
    // a tick.
    EXPECT_EQ(std::count(log.begin(), log.end(), "btn.Tock"), 3);
}

TEST_F(AnimatorTest, UnscaledAnimatorsRunWhilePaused) {
    Animator& scaled = Make(kChain);
    Animator& unscaled = Make(kChain);
    unscaled.ignoreTimeScale = true;
    Time::set_timeScale(0);
    Run(12);
    // The time scale is shared by the whole program, so it goes back to 1 before anything else
    // runs. The 12 frames are 0.2 s, still inside state A.
    Time::set_timeScale(1);
    EXPECT_EQ(scaled.GetCurrentStateInfo().time, 0);
    EXPECT_NEAR(unscaled.GetCurrentStateInfo().time, 0.2f, 1e-4f);
}

TEST_F(AnimatorTest, Rebind) {
    Animator& a = Make(kButton);
    a.SetBool("ON", true);
    a.SetInteger("Seasonal", 1);
    Run(3);
    a.Rebind();
    EXPECT_TRUE(a.IsInState("Idle"));
    EXPECT_FALSE(a.GetBool("ON"));
    EXPECT_EQ(a.GetInteger("Seasonal"), 0);
    // Parameters return to their declared defaults: Speed to the 0.5 its JSON gives, the bool and
    // the integer to false and 0.
    EXPECT_EQ(a.GetFloat("Speed"), 0.5f);
}

TEST_F(AnimatorTest, EventsReachNamedChildrenAndAMissingReceiverIsReportedOnce) {
    std::vector<std::string> warnings;
    // Installed before Make, so that warnings from building the animator are caught too.
    auto old = Logger::SetSink([&](LogLevel l, std::string_view t) {
        if (l == LogLevel::Warning) warnings.emplace_back(t);
    });
    Animator& a = Make(R"({"layers": [{"states": [{"name": "S", "length": 0.1, "loop": true,
        "events": [{"time": 0.05, "call": "Tick", "path": "Glow"}, {"time": 0.05, "call": "Nobody"}]}]}]})");
    // Glow is inactive and nothing in this controller switches it on, yet the event's path still
    // reaches the Recorder on it.
    world().Find("Button/Glow", true)->Add<Recorder>(&log, "glow");
    a.SetTrigger("Missing");
    // A cycle is 6 frames with its event on the third, so 20 frames fire it on 3, 9 and 15. Nobody
    // is called just as often but may warn once only.
    Run(20);
    // The handler writes to a local list, so the old sink must be back before the test returns.
    Logger::SetSink(old);
    EXPECT_EQ(std::count(log.begin(), log.end(), "glow.Tick"), 3);
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](auto& w) { return w.find("'Nobody'") != std::string::npos; }),
              1);
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](auto& w) { return w.find("'Missing'") != std::string::npos; }),
              1);
}

TEST(AnimatorControllerTest, MalformedDataIsRefusedWithAReason) {
    struct Case {
        const char* text;
        // A fragment of the expected message, which ties each refusal to its own rule and not just
        // to some failure.
        const char* reason;
    };
    const Case cases[] = {
        {"{", "JSON"},
        {R"({"layers": []})", "layers"},
        {R"({"layers": [{"states": [{"name": "A"}, {"name": "A"}]}]})", "twice"},
        {R"({"layers": [{"default": "B", "states": [{"name": "A"}]}]})", "default state"},
        {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "Z", "exitTime": 1}]}]})",
         "unknown state"},
        {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]}]})",
         "condition or an exit time"},
        {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "*", "to": "A", "exitTime": 1}]}]})",
         "any state"},
        {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "when": {"param": "X"}}]}]})",
         "unknown parameter"},
        {R"({"parameters": {"F": "float"}, "layers": [{"states": [{"name": "A"}],
            "transitions": [{"from": "A", "to": "A", "when": {"param": "F", "equals": 1}}]}]})",
         "greater or less"},
        {R"({"parameters": {"P": "colour"}, "layers": [{"states": [{"name": "A"}]}]})", "unknown type"},
        {R"({"layers": [{"states": [{"name": "A", "tracks": [{"property": "wobble", "keys": [[0, 1]]}]}]}]})",
         "unknown property"},
        {R"({"layers": [{"states": [{"name": "A", "tracks": [{"property": "color", "keys": [[0, "red"]]}]}]}]})",
         "#RRGGBB"},
        {R"({"layers": [{"states": [{"name": "A", "tracks": [{"property": "position", "keys": [[0, [1]], [1, [1, 2]]]}]}]}]})",
         "differ in size"},
        {R"({"layers": [{"states": [{"name": "A", "length": 0.5, "events": [{"time": 1, "call": "X"}]}]}]})",
         "after the end"},
        {R"({"layers": [{"states": [{"name": "A", "events": [{"time": 1}]}]}]})", "method name"},
    };
    for (const Case& c : cases) {
        // New objects for each case, so a message left by an earlier one can't pass for this one's
        // reason.
        AnimatorController out;
        std::string err;
        EXPECT_FALSE(AnimatorController::FromText(c.text, out, &err)) << c.text;
        EXPECT_NE(err.find(c.reason), std::string::npos) << c.text << " -> " << err;
    }
}

TEST(AnimatorControllerTest, LoadsFromResourcesOnceAndReportsAMissingFileOnce) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("bix-anim-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "anim");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before it is loaded.
    std::ofstream(dir / "anim" / "Chain.json") << kChain;
    std::string oldRes = Paths::Resources();
    Paths::SetResources(dir.string());
    // Cleared so that nothing loaded under the old resource folder answers for this one, and again
    // at the end so that Chain.json doesn't outlive its folder.
    AnimatorController::ClearCache();
    int errors = 0;
    auto old = Logger::SetSink([&](LogLevel l, std::string_view) { errors += l == LogLevel::Error; });

    auto a = AnimatorController::Load("anim/Chain.json");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->layers[0].states.size(), 3u);
    // Compares pointers: the second load must hand out the same object, not an equal copy.
    EXPECT_EQ(a, AnimatorController::Load("anim/Chain.json"));
    EXPECT_EQ(a->EventTime("B", "Tock"), 0.0f);
    // EventTime returns an optional, so an event at time 0 and a missing event stay apart.
    EXPECT_FALSE(a->EventTime("B", "Nope"));
    EXPECT_FALSE(AnimatorController::Load("anim/Missing.json"));
    // The failed load is remembered: asking again gives null once more but logs no second error.
    EXPECT_FALSE(AnimatorController::Load("anim/Missing.json"));
    EXPECT_EQ(errors, 1);

    Logger::SetSink(old);
    Paths::SetResources(oldRes);
    AnimatorController::ClearCache();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace bix::test
