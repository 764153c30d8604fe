/*
 * Runs particle emitters through frames of a small world and checks how many particles live, how
 * they move and fade, and the colour they leave on the screen. The tests set the emitter's fields
 * first and then advance frames; the counts rest on 60 frames per second, so 30 frames are half a
 * second. The logic tests get their emitters from one helper that fixes the seed, while the
 * drawing test sets up its own object and camera and reads pixels back.
 */
#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/fx/ParticleEmitter.h"
#include "unit/platform/EngineFixture.h"
#include "unit/render/RenderFixture.h"

namespace bix::test {
namespace {

class ParticleTest : public EngineTest {
protected:
    // Each call creates a separate object with the same seed, which the test that compares two
    // emitters depends on.
    ParticleEmitter& Emitter() {
        GameObject& go = world().Create("Sparkles");
        auto& e = go.Add<ParticleEmitter>();
        e.seed = 42;
        return e;
    }
};

TEST_F(ParticleTest, RateAndBurstEmitTheirCountsAndLifetimeEndsThem) {
    auto& e = Emitter();
    e.rate = 30;
    e.burst = 12;
    e.lifetime = 0.5f;
    Frames(1);  // starts: the burst, plus this frame's half particle still owed
    EXPECT_EQ(e.particleCount(), 12);
    Frames(19);  // 20 frames of emission at 30/s: 10 more; the burst is still alive
    EXPECT_EQ(e.particleCount(), 22);
    // 40 frames have passed, so what remains is 30 per second * 0.5 s = 15.
    Frames(20);  // the burst died at 0.5 s; only the last 0.5 s of steady emission remains
    EXPECT_EQ(e.particleCount(), 15);
    // A plain Stop ends emission only: particles already out live on, so the emitter is no longer
    // emitting but still alive. Stop(true), used in the next test, removes them at once.
    e.Stop();
    EXPECT_FALSE(e.isEmitting());
    EXPECT_TRUE(e.isAlive());
    // One frame more than the 30 of a full lifetime, so that even the youngest particle has run
    // out.
    Frames(31);
    EXPECT_EQ(e.particleCount(), 0);
    EXPECT_FALSE(e.isAlive());
}

TEST_F(ParticleTest, CapDurationAndPause) {
    auto& e = Emitter();
    // At 600 per second each frame owes 10 particles, so three frames ask for 30 and the cap holds
    // them at 25. The long lifetime rules out deaths as the reason for the lower count.
    e.rate = 600;
    e.maxParticles = 25;
    e.duration = 0.1f;
    e.lifetime = 10;
    Frames(3);
    EXPECT_EQ(e.particleCount(), 25);  // capped
    Frames(10);
    EXPECT_FALSE(e.isEmitting());  // its 0.1 s are over
    e.Stop(true);
    EXPECT_EQ(e.particleCount(), 0);

    e.duration = -1;
    e.maxParticles = 1000;
    e.Play();
    Time::set_timeScale(0);
    Frames(30);
    EXPECT_EQ(e.particleCount(), 0);  // a paused game emits nothing
    // The time scale is shared by the whole program, not owned by this emitter, so it goes back to
    // normal before the test ends.
    Time::set_timeScale(1);
}

TEST_F(ParticleTest, ParticlesFlyWithinTheConeFallAndFade) {
    auto& e = Emitter();
    e.rate = 0;
    e.burst = 50;
    e.speed = 2;
    e.angle = 90;
    e.spread = 60;  // 60 to 120 degrees
    e.gravity = {0, -4};
    e.lifetime = 1;
    e.startColor = Color(1, 0.5f, 0, 1);
    e.endColor = Color(1, 0.5f, 0, 0);
    e.radius = 0.1f;
    e.endRadius = 0;
    // Moving the emitter off the origin makes the position check below notice if its own place is
    // left out.
    e.transform().localPosition = {1, 1, 0};
    Frames(1);
    for (auto& p : e.particles()) {
        float a = std::atan2(p.velocity.y, p.velocity.x) / Mathf::Deg2Rad;
        EXPECT_GE(a, 60 - 1e-3f);
        EXPECT_LE(a, 120 + 1e-3f);
    }
    Frames(29);  // 0.5 s in: vy = 2 sin(a) - 4 * 0.5
    for (auto& p : e.particles()) {
        EXPECT_NEAR(p.color.a, 0.5f, 0.02f);
        EXPECT_NEAR(p.radius, 0.05f, 0.002f);
        // The upward speed is at most 2, and gravity has taken 4 * 0.5 = 2 off it by now, so no
        // particle can still be rising.
        EXPECT_LT(p.velocity.y, 2 - 2 + 1e-3f);
        EXPECT_NEAR(p.position.x, 1 + p.velocity.x * 0.5f, 0.01f);  // no sideways force
    }
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameSparklesWithoutTouchingTheGameRandom) {
    auto state = Random::GetState();
    auto& a = Emitter();
    auto& b = Emitter();
    a.burst = b.burst = 10;
    // Random speeds matter here: without spread in the values, equal velocities would say little
    // about the seed.
    a.speedRandom = b.speedRandom = 1;
    Frames(2);
    // The counts must match before the loop, since it indexes both lists by the first one's size.
    ASSERT_EQ(a.particleCount(), b.particleCount());
    for (int i = 0; i < a.particleCount(); ++i)
        EXPECT_EQ(a.particles()[i].velocity, b.particles()[i].velocity);
    EXPECT_EQ(Random::GetState(), state);
}

class ParticleDrawTest : public RenderTest {};

TEST_F(ParticleDrawTest, ParticlesAreDrawnInTheirColour) {
    MakeCamera(Color::black());
    GameObject& go = World::Get().Create("Burst");
    auto& e = go.Add<ParticleEmitter>();
    // One particle with no speed and a long life is still in place when the pixels are read, and
    // equal start and end colours keep its age out of the result.
    e.rate = 0;
    e.burst = 1;
    e.speed = 0;
    e.radius = 0.2f;
    e.lifetime = 10;
    e.startColor = e.endColor = Color(0, 1, 0, 1);
    Frame();
    Frame();
    EXPECT_TRUE(Near(Pixel(120, 200), Color(0, 1, 0, 1))) << Str(Pixel(120, 200));
    EXPECT_TRUE(Near(Pixel(10, 10), Color::black()));
}

}  // namespace
}  // namespace bix::test
