/*
 * Checks the curves that shape a tween and then the tweens themselves, stepped in frames of 1/60
 * s. A tween moves a factor between 0 and 1, passes it through its curve and writes the blend of
 * its two endpoints to a transform, a colour or an alpha. Most tests slide an object from 0 to 1
 * over one second, so its x position shows the factor directly and the expected numbers are frames
 * divided by 60. They cover direction, delay, looping, pausing, finish reports and groups, and how
 * Begin picks its start.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/anim/AnimationCurve.h"
#include "platform/anim/TweenAlpha.h"
#include "platform/anim/TweenColor.h"
#include "platform/anim/TweenPosition.h"
#include "platform/anim/TweenRotation.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/Time.h"
#include "platform/render/AlphaGroup.h"
#include "platform/render/Shape.h"
#include "unit/platform/EngineFixture.h"
#include "unit/platform/Recorder.h"

namespace bix::test {
namespace {

TEST(AnimationCurveTest, PresetsFollowTheirFormulas) {
    struct Case {
        const char* name;
        AnimationCurve curve;
        float (*f)(float);
    };
    const Case cases[] = {
        {"linear", AnimationCurve::Linear(), [](float t) { return t; }},
        {"easeIn", AnimationCurve::EaseIn(), [](float t) { return t * t; }},
        {"easeOut", AnimationCurve::EaseOut(), [](float t) { return 1 - (1 - t) * (1 - t); }},
        {"easeInOut", AnimationCurve::EaseInOut(), [](float t) { return t * t * (3 - 2 * t); }},
    };
    for (const Case& c : cases)
        for (float t : {-0.5f, 0.0f, 0.1f, 0.25f, 0.5f, 0.75f, 0.9f, 1.0f, 1.5f}) {
            // The samples at -0.5 and 1.5 show that time is clamped: a curve gives its end values
            // there and is not extended. Inside the range, easeOut at 0.25 is 1 - 0.75 * 0.75 =
            // 0.4375.
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(t));
            EXPECT_NEAR(c.curve.Evaluate(t), c.f(Mathf::Clamp01(t)), 1e-5f);
        }
}

TEST(AnimationCurveTest, KeyframedCurvesFromData) {
    using nlohmann::json;
    struct Case {
        json data;
        std::vector<std::pair<float, float>> samples;  // time, expected value
    };
    // A preset name and a list of keys are both accepted. Plain pairs are joined by straight
    // lines, so 0.75, halfway between the values 2 and 1, gives 1.5; past the last key its value
    // holds, and a single key is a constant.
    const Case cases[] = {
        {"easeOut", {{0.5f, 0.75f}}},
        {json::parse("[[0,0],[0.5,2],[1,1]]"), {{0.25f, 1}, {0.5f, 2}, {0.75f, 1.5f}, {2, 1}}},
        // Overshoot on the way, the usual "bump" of a pop-up.
        {json::parse(R"([{"t":0,"v":0,"out":0},{"t":0.7,"v":1.2},{"t":1,"v":1,"in":0}])"),
         {{0.7f, 1.2f}, {1, 1}}},
        {json::parse("[[1,5]]"), {{0, 5}, {3, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.dump());
        AnimationCurve curve;
        std::string err;
        ASSERT_TRUE(AnimationCurve::FromJson(c.data, curve, &err)) << err;
        for (auto [t, v] : c.samples) EXPECT_NEAR(curve.Evaluate(t), v, 1e-5f) << "t=" << t;
    }
    // In order: an unknown preset, no keys, a bare number, a key without a value in either
    // notation, and a value that isn't a number.
    for (const char* bad : {R"("wobbly")", "[]", "3", "[[0]]", R"([{"t":0}])", R"([[0,"x"]])"}) {
        AnimationCurve curve;
        std::string err;
        EXPECT_FALSE(AnimationCurve::FromJson(json::parse(bad), curve, &err)) << bad;
        EXPECT_FALSE(err.empty()) << bad;
    }
}

TEST(AnimationCurveTest, StepHoldsEachValueUntilTheNextKey) {
    auto c = AnimationCurve::FromPoints({{0, 0}, {0.5f, 1}, {1, 0}}, AnimationCurve::Interp::Step);
    EXPECT_EQ(c.Evaluate(0.49f), 0);
    // The new value starts exactly at its key: 0.49 still reads 0 and 0.5 already reads 1.
    EXPECT_EQ(c.Evaluate(0.5f), 1);
    EXPECT_EQ(c.Evaluate(0.99f), 1);
    EXPECT_EQ(c.Evaluate(1), 0);
}

class TweenTest : public EngineTest {
protected:
    // Builds a tween that isn't playing yet, so a test can change its settings before starting it.
    TweenPosition& Slide(float duration = 1) {
        GameObject& go = world().Create("Bar");
        go.Add<Recorder>(&log, "bar");
        auto& t = go.Add<TweenPosition>();
        t.from = {0, 0, 0};
        t.to = {1, 0, 0};
        t.duration = duration;
        return t;
    }
    float X(Tweener& t) { return t.transform().localPosition.x; }
    std::vector<std::string> log;
};

TEST_F(TweenTest, WaitsUntilPlayedThenRunsOnceAndReportsTheEnd) {
    auto& t = Slide();
    int finished = 0;
    Subscription s = t.onFinished.Subscribe([&](Tweener&) { ++finished; });
    // Names a method to call on the tween's own object, where the Recorder logs it, beside the
    // onFinished signal.
    t.callWhenFinished = "Tick";
    Frames(30);
    EXPECT_EQ(X(t), 0);
    EXPECT_FALSE(t.isPlaying());

    t.PlayForward();
    Frames(30);
    EXPECT_NEAR(X(t), 0.5f, 1e-4f);
    EXPECT_TRUE(t.isPlaying());
    Frames(40);
    // 70 frames are more than the 60 needed. The position must be exactly 1, so the last step is
    // cut off at the end and doesn't overshoot.
    EXPECT_EQ(X(t), 1);
    EXPECT_FALSE(t.isPlaying());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "bar.Tick"), 1);
}

TEST_F(TweenTest, ReverseRunsBackFromTheCurrentPoint) {
    auto& t = Slide();
    std::vector<TweenDirection> ends;
    Subscription s = t.onFinished.Subscribe([&](Tweener& tw) { ends.push_back(tw.direction()); });
    t.PlayForward();
    Frames(18);  // 0.3
    t.PlayReverse();
    EXPECT_EQ(t.direction(), TweenDirection::Reverse);
    EXPECT_NEAR(X(t), 0.3f, 1e-4f);
    Frames(12);  // 0.2 back
    EXPECT_NEAR(X(t), 0.1f, 1e-4f);
    t.PlayForward();  // and forward again, still without a jump
    Frames(6);
    EXPECT_NEAR(X(t), 0.2f, 1e-4f);
    t.PlayReverse();
    // 12 frames cover the 0.2 that is left; the 13th allows for rounding.
    Frames(13);
    EXPECT_EQ(X(t), 0);
    // Turning round midway is no finish. The one report comes when the reverse run arrives at 0.
    EXPECT_EQ(ends, std::vector<TweenDirection>{TweenDirection::Reverse});
}

TEST_F(TweenTest, ResetToBeginningAndRestart) {
    auto& t = Slide();
    t.PlayForward();
    Frames(30);
    // Which end counts as the beginning depends on the current direction, so the same call gives 0
    // here and 1 after PlayReverse.
    t.ResetToBeginning();  // forward: back to `from`, at once
    EXPECT_EQ(X(t), 0);
    EXPECT_EQ(t.tweenFactor(), 0);
    t.PlayReverse();
    t.ResetToBeginning();  // the beginning of a reverse run is the end
    EXPECT_EQ(X(t), 1);
    // Restart, unlike a reset, also turns the tween forward, whatever way it was going.
    t.Restart();
    EXPECT_EQ(t.direction(), TweenDirection::Forward);
    EXPECT_EQ(X(t), 0);
    Frames(6);
    EXPECT_NEAR(X(t), 0.1f, 1e-4f);
}

TEST_F(TweenTest, DelayIsWaitedAtEachPlay) {
    auto& t = Slide();
    t.delay = 0.25f;
    t.PlayForward();
    Frames(15);
    EXPECT_EQ(X(t), 0);
    EXPECT_TRUE(t.inDelay());
    // 21 frames in all are 0.35 s; less the 0.25 of delay, 0.1 is left for moving.
    Frames(6);  // 0.35 s: 0.1 of movement after the delay
    EXPECT_NEAR(X(t), 0.1f, 1e-4f);
    t.PlayReverse();
    Frames(15);
    EXPECT_NEAR(X(t), 0.1f, 1e-4f);  // waits again
    Frames(3);
    EXPECT_NEAR(X(t), 0.05f, 1e-4f);
}

TEST_F(TweenTest, ScaledTweensWaitWhilePausedUnscaledOnesGoOn) {
    auto& scaled = Slide();
    auto& unscaled = Slide();
    unscaled.ignoreTimeScale = true;
    scaled.PlayForward();
    unscaled.PlayForward();
    Time::set_timeScale(0);
    // With the time scale at 0 a frame still takes real time, and only the tween that ignores the
    // scale uses it.
    Frames(30);
    EXPECT_EQ(X(scaled), 0);
    EXPECT_NEAR(X(unscaled), 0.5f, 1e-4f);
    Time::set_timeScale(1);
}

TEST_F(TweenTest, LoopAndPingPongKeepGoing) {
    auto& loop = Slide();
    loop.style = TweenStyle::Loop;
    auto& pp = Slide();
    pp.style = TweenStyle::PingPong;
    int finished = 0;
    Subscription s1 = loop.onFinished.Subscribe([&](Tweener&) { ++finished; });
    Subscription s2 = pp.onFinished.Subscribe([&](Tweener&) { ++finished; });
    loop.PlayForward();
    pp.PlayForward();
    // A quarter of a second past the end, Loop has started over and stands at 0.25, while PingPong
    // has turned and come back to 0.75. Neither counts this as finishing.
    Frames(75);  // 1.25 s
    EXPECT_NEAR(X(loop), 0.25f, 1e-3f);
    EXPECT_NEAR(X(pp), 0.75f, 1e-3f);
    EXPECT_EQ(pp.direction(), TweenDirection::Reverse);
    EXPECT_TRUE(loop.isPlaying());
    EXPECT_EQ(finished, 0);
}

TEST_F(TweenTest, ZeroDurationJumpsToTheEnd) {
    auto& t = Slide(0);
    t.PlayForward();
    // One frame is enough, and the tween stops by itself like any other that has reached its end.
    Frames(1);
    EXPECT_EQ(X(t), 1);
    EXPECT_FALSE(t.isPlaying());
}

TEST_F(TweenTest, EndpointsSetAtRunTimeAndEnabledDirectly) {
    auto& t = Slide();
    t.PlayForward();
    Frames(30);
    t.to = {3, 0, 0};  // a new target while running: the same factor now maps onto the new range
    Frames(1);
    EXPECT_NEAR(X(t), 3 * (31.0f / 60), 1e-3f);
    // Once finished, enabling it again just ends it again; rewound first, it runs anew.
    Frames(60);
    t.set_enabled(false);
    // Rewinding while disabled sets the factor to 0 without starting it. Enabling then plays it
    // over the new range, so 30 frames give half of 3.
    t.ResetToBeginning();
    t.set_enabled(true);
    Frames(30);
    EXPECT_NEAR(X(t), 1.5f, 1e-3f);
}

TEST_F(TweenTest, AFinishedHandlerMayPlayTheTweenBack) {
    auto& t = Slide(0.5f);
    int ends = 0;
    Subscription s = t.onFinished.Subscribe([&](Tweener& tw) {
        // Plays back after the first end only; doing so at each end would keep it running.
        if (++ends == 1) tw.PlayReverse();
    });
    t.PlayForward();
    Frames(31);
    EXPECT_EQ(ends, 1);
    // The replay asked for inside the handler must survive: stopping the tween after calling its
    // handlers would undo it.
    EXPECT_TRUE(t.isPlaying());
    Frames(31);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(X(t), 0);
}

TEST_F(TweenTest, GroupsPlayTogether) {
    GameObject& root = world().Create("Map");
    GameObject& a = world().Create("A", &root.transform());
    GameObject& b = world().Create("B", &root.transform());
    auto& ta = a.Add<TweenScale>();
    auto& tb = b.Add<TweenRotation>();
    auto& other = b.Add<TweenPosition>();
    ta.tweenGroup = tb.tweenGroup = 2;
    ta.to = {2, 2, 1};
    tb.to = {0, 0, 90};
    other.to = {5, 0, 0};
    // Returns how many tweens it started, searching the children of the given object. The position
    // tween sits on B as well but isn't in group 2, so B turns without moving.
    EXPECT_EQ(Tweener::PlayGroup(root, 2, true), 2);
    Frames(60);
    EXPECT_NEAR(a.transform().localScale.x, 2, 1e-4f);
    EXPECT_NEAR(b.transform().localEulerAngles.z, 90, 1e-3f);
    EXPECT_EQ(b.transform().localPosition.x, 0);
}

TEST_F(TweenTest, ColourAndAlphaReachDrawablesAndPanels) {
    GameObject& go = world().Create("Heart");
    auto& shape = go.Add<Shape>(Shape::Kind::Circle, Vector2{1, 1}, Color::white());
    auto& tc = go.Add<TweenColor>();
    tc.from = Color(1, 0, 0, 1);
    tc.to = Color(0, 0, 1, 1);
    // Halfway the curve gives 1.5, which would carry red to -0.5 and blue to 1.5 if the colour
    // weren't clamped.
    tc.curve = AnimationCurve::FromPoints({{0, 0}, {0.5f, 1.5f}, {1, 1}}, AnimationCurve::Interp::Linear);
    tc.PlayForward();
    Frames(30);
    EXPECT_EQ(shape.color, Color(0, 0, 1, 1));  // overshoot clamped
    Frames(31);
    EXPECT_EQ(shape.color, Color(0, 0, 1, 1));

    auto& ta = go.Add<TweenAlpha>();
    ta.from = 1;
    ta.to = 0;
    ta.PlayForward();
    Frames(15);
    EXPECT_NEAR(shape.alpha(), 0.75f, 1e-4f);

    GameObject& panel = world().Create("Panel");
    auto& group = panel.Add<AlphaGroup>();
    // Without a drawable, the tween works on the panel's AlphaGroup. It runs from the current
    // alpha of 1 to 0.2 in half a second, so 15 frames, half of it, give 0.6.
    TweenAlpha::Begin(panel, 0.5f, 0.2f);
    Frames(15);
    EXPECT_NEAR(group.alpha, 0.6f, 1e-4f);
}

TEST_F(TweenTest, BeginTweensFromWhereTheObjectIs) {
    GameObject& go = world().Create("Fill");
    go.transform().localScale = {0.4f, 1, 1};
    TweenScale::Begin(go, 1, {1.4f, 1, 1});
    Frames(30);
    EXPECT_NEAR(go.transform().localScale.x, 0.9f, 1e-4f);
    TweenScale::Begin(go, 1, {0.9f, 1, 1});  // reused, from the current scale
    // A second Begin takes over the existing component; two of them would both write the same
    // scale.
    EXPECT_EQ(go.GetComponents<TweenScale>().size(), 1u);
    Frames(60);
    EXPECT_NEAR(go.transform().localScale.x, 0.9f, 1e-5f);
}

}  // namespace
}  // namespace bix::test
