// The camera's background ease and the screen shake.
#include <gtest/gtest.h>

#include <cmath>

#include "core/ui/BGcolorCamera.h"
#include "core/ui/PlayTweenButton.h"
#include "core/ui/QuadGradient.h"
#include "core/ui/Screenshake.h"
#include "platform/anim/TweenPosition.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorMesh.h"
#include "unit/platform/EngineFixture.h"

namespace bix::test {
namespace {

// Gives each test a world with one main camera. The tests never hand that camera to the background
// or shake components, which have to find it themselves.
class CameraEffectsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        cam = &world().Create("Main Camera").Add<Camera>();
        // The shake tests compare against this position: x and y must come back to 0, and z must
        // stay at -10 throughout.
        cam->transform().localPosition = Vector3(0, 0, -10);
    }
    Camera* cam = nullptr;
};

TEST_F(CameraEffectsTest, EaseFollowsAQuarterSine) {
    auto& bg = world().Create("Vore").Add<BGcolorCamera>();
    bg.init_color = Color(0, 0, 0, 1);
    bg.duration = 1;
    Frames(1);
    bg.SetBGcolor(Color(1, 0, 0, 1));
    Frames(30);  // 0.5 s
    // Halfway through the second, sin(0.5 * pi / 2) is about 0.707, where a linear ease would show
    // 0.5. The 40 frames that follow run past the end, so the colour must be exact and the
    // component must have switched itself off.
    EXPECT_NEAR(cam->backgroundColor.r, std::sin(0.25 * M_PI), 0.01);
    Frames(40);
    EXPECT_FLOAT_EQ(cam->backgroundColor.r, 1);
    EXPECT_FALSE(bg.enabled());
}

TEST_F(CameraEffectsTest, SecondColourStartsFromWhatIsShown) {
    auto& bg = world().Create("Vore").Add<BGcolorCamera>();
    bg.init_color = Color(0, 0, 0, 1);
    bg.duration = 1;
    Frames(1);
    bg.SetBGcolor(Color(1, 0, 0, 1));
    Frames(30);
    const float halfway = cam->backgroundColor.r;
    bg.SetBGcolor(Color(0, 0, 1, 1));
    Frames(1);
    // One frame of a one-second quarter sine covers about 0.026 of the way, so red falls by
    // roughly 0.707 * 0.026 = 0.0185, which just fits the tolerance of 0.02.
    EXPECT_NEAR(cam->backgroundColor.r, halfway, 0.02);  // no jump back to black
    Frames(70);
    EXPECT_FLOAT_EQ(cam->backgroundColor.r, 0);
    EXPECT_FLOAT_EQ(cam->backgroundColor.b, 1);
}

TEST_F(CameraEffectsTest, ShakeDecaysAndRestsCentred) {
    auto& go = world().Create("Screenshake");
    auto& s = go.Add<Screenshake>();
    Frames(1);
    EXPECT_FALSE(s.enabled());
    s.Set(0.02f, 0.19f);
    float worst = 0;
    bool moved = false;
    // At 60 frames a second, 11 frames last 0.183 s and stay within the 0.19 s shake. The three
    // frames after the loop bring it to 0.233 s, when the camera must be exactly back at rest.
    for (int i = 0; i < 11; ++i) {
        Frames(1);
        const Vector3 p = cam->transform().localPosition;
        worst = std::max({worst, std::fabs(p.x), std::fabs(p.y)});
        moved = moved || p.x != 0 || p.y != 0;
        EXPECT_FLOAT_EQ(p.z, -10);
    }
    EXPECT_TRUE(moved);
    EXPECT_LE(worst, 0.02f);
    Frames(3);
    EXPECT_EQ(cam->transform().localPosition, Vector3(0, 0, -10));
    EXPECT_FALSE(s.enabled());
}

TEST_F(CameraEffectsTest, PauseHoldsTheShakeCentred) {
    auto& s = world().Create("Screenshake").Add<Screenshake>();
    Frames(1);
    s.Set(0.04f, 0.19f);
    Frames(3);
    Time::set_timeScale(0);
    Frames(5);
    // With time stopped, the camera goes back to its resting place although the shake is not over:
    // the component stays enabled with time left, and goes on counting down once the time scale is
    // 1 again.
    EXPECT_EQ(cam->transform().localPosition, Vector3(0, 0, -10));
    EXPECT_TRUE(s.enabled());
    const float left = s.time;
    EXPECT_GT(left, 0);
    Time::set_timeScale(1);
    Frames(1);
    EXPECT_LT(s.time, left);
    Frames(20);
    EXPECT_FALSE(s.enabled());
}

TEST_F(CameraEffectsTest, SecondShakeHandsOverAndGoes) {
    auto& first = world().Create("Screenshake").Add<Screenshake>();
    Frames(1);
    world().BeginBatch();  // as a scene builder does: fields set before the object wakes
    world().Create("Screenshake").Add<Screenshake>().ini_z = -5;
    world().EndBatch();
    Frames(2);
    // The first instance stays the shared one and takes over the newcomer's ini_z, after which
    // only one Screenshake is left in the world. The batch matters because -5 must be set before
    // the second one wakes and hands it over.
    EXPECT_EQ(Screenshake::_screenshake.get(), &first);
    EXPECT_FLOAT_EQ(first.ini_z, -5);
    EXPECT_EQ(world().FindObjectsOfType<Screenshake>(true).size(), 1u);
}

TEST_F(CameraEffectsTest, GradientChannelsDriftAtMostSpeedAFrameAndNeverOvershoot) {
    GameObject& go = world().Create("BG");
    ColorMesh& mesh = ColorMesh::AddQuad(go, {2, 2});
    auto& q = go.Add<QuadGradient>();
    q.SetTargets(Color(1, 1, 1, 1), Color(1, 1, 1, 1), Color(0, 0, 0, 1), Color(0, 0, 0, 1));
    q.c_BotLeft = Color(0.5f, 0, 0, 1);  // 0.5 above its target: 200 frames at 0.0025
    q.c_BotRight = Color(0, 0, 0, 1);
    Frames(1);
    EXPECT_NEAR(q.c_BotLeft.r, 0.5f - 0.0025f, 1e-5);
    EXPECT_NEAR(q.c_BotLeft.g, 0, 1e-6);
    // This makes 199 frames in all, leaving 0.5 - 199 * 0.0025 = 0.0025 of red, so the channel is
    // still above 0. The next frame lands on the target.
    Frames(198);
    EXPECT_GT(q.c_BotLeft.r, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(q.c_BotLeft.r, 0);
    Frames(5);
    EXPECT_FLOAT_EQ(q.c_BotLeft.r, 0) << "held at the target";
    // The mesh's vertices: bottom-right, top-right, bottom-left, top-left.
    ASSERT_EQ(mesh.colors.size(), 4u);
    EXPECT_EQ(mesh.colors[0], q.c_BotRight);
    EXPECT_EQ(mesh.colors[1], q.c_TopRight);
    EXPECT_EQ(mesh.colors[2], q.c_BotLeft);
    EXPECT_EQ(mesh.colors[3], q.c_TopLeft);

    // A gap smaller than the step ends on the target itself: from 0.88 to 0.9 with step 0.1 gives
    // 0.9, not 0.98. The same holds downwards, where 0.25 stops at 0.2.
    struct Case {
        float from, to, step, want;
    } cases[] = {{0.2f, 0.9f, 0.1f, 0.3f},
                 {0.88f, 0.9f, 0.1f, 0.9f},
                 {0.9f, 0.2f, 0.1f, 0.8f},
                 {0.25f, 0.2f, 0.1f, 0.2f},
                 {0.4f, 0.4f, 0.1f, 0.4f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(QuadGradient::Toward(c.from, c.to, c.step), c.want) << c.from;
}

TEST_F(CameraEffectsTest, GradientQuickStartJumpsAndNoMeshTurnsItOff) {
    GameObject& go = world().Create("BG");
    ColorMesh& mesh = ColorMesh::AddQuad(go, {2, 2});
    auto& q = go.Add<QuadGradient>();
    q.quick_start = true;
    q.colorTopLeft = Color(0.2f, 0.4f, 0.6f, 1);
    Frames(1);
    // With quick_start the shown colours take their targets within the first frame, instead of
    // drifting there by small steps.
    EXPECT_EQ(q.c_TopLeft, q.colorTopLeft);
    EXPECT_EQ(mesh.colors[3], q.colorTopLeft);
    EXPECT_EQ(q.c_BotRight, Color::black());

    auto& bare = world().Create("Bare").Add<QuadGradient>();
    Frames(1);
    EXPECT_FALSE(bare.enabled());
}

TEST_F(CameraEffectsTest, TweenButtonPlaysItsTweensPressesAndRecoloursTheGradient) {
    GameObject& bg = world().Create("BG");
    ColorMesh::AddQuad(bg, {2, 2});
    auto& q = bg.Add<QuadGradient>();
    GameObject& panel = world().Create("Panel");
    auto& slide = panel.Add<TweenPosition>();
    slide.from = {0, 0, 0};
    slide.to = {1, 0, 0};
    slide.duration = 0.1f;
    // Switched off so that only the button can start the slide. It lasts 0.1 s, or six frames, so
    // ten frames are enough to reach its end.
    slide.set_enabled(false);
    GameObject& btn = world().Create("Island");
    auto& b = btn.Add<PlayTweenButton>();
    b.tween = {Ref<TweenPosition>(slide)};
    b.BGcolor = Ref<QuadGradient>(q);
    b.colorTopLeft = Color(1, 0, 0, 1);
    b.colorBotRight = Color(0, 0, 1, 1);
    Frames(1);
    b.OnPointerClick(PointerEvent{});
    Frames(10);
    EXPECT_FLOAT_EQ(panel.transform().localPosition.x, 1);
    // The press changes the gradient's targets (colorTopLeft and the like), not the shown c_
    // colours, which drift towards them afterwards.
    EXPECT_EQ(q.colorTopLeft, Color(1, 0, 0, 1));
    EXPECT_EQ(q.colorBotRight, Color(0, 0, 1, 1));
    EXPECT_EQ(q.colorTopRight, Color::white());

    // The panel now stands at x = 1, so playing the same tween in reverse must bring it back to 0.
    b.play_reverse = true;
    b.BGcolor = Ref<QuadGradient>();  // no gradient: only the tweens
    b.Press();
    Frames(10);
    EXPECT_FLOAT_EQ(panel.transform().localPosition.x, 0);
}

}  // namespace
}  // namespace bix::test
