// The camera's background ease and the screen shake.
#include <gtest/gtest.h>

#include <cmath>

#include "core/ui/BGcolorCamera.h"
#include "core/ui/Screenshake.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "unit/platform/EngineFixture.h"

namespace bix::test {
namespace {

class CameraEffectsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        cam = &world().Create("Main Camera").Add<Camera>();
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
    EXPECT_EQ(Screenshake::_screenshake.get(), &first);
    EXPECT_FLOAT_EQ(first.ini_z, -5);
    EXPECT_EQ(world().FindObjectsOfType<Screenshake>(true).size(), 1u);
}

}  // namespace
}  // namespace bix::test
