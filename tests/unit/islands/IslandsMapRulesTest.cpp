// The islands map's numbers: the glide, the scroll bounds, when a press becomes a drag, which island a
// tap lands on, the zoom targets, the fades and the sky's corners.
#include <gtest/gtest.h>

#include "game/islands/IslandsMapRules.h"

namespace bix {
namespace {

namespace R = IslandsMapRules;

TEST(IslandsMapRulesTest, TheGlideDecaysToZeroWithoutTurningBack) {
    struct Case {
        float inertia, dt, expected;
    } cases[] = {
        {0.5f, 0.004f, 0.3f},                          // 50 a second
        {-0.5f, 0.004f, -0.3f},                        // the same toward 0 from below
        {0.1f, 0.004f, 0},                             // less than a step left: 0, not -0.1
        {-0.1f, 0.004f, 0},     {0.2f, 1.0f / 60, 0},  // a frame at 60 a second takes 0.83
        {0, 1.0f / 60, 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(R::DecayInertia(c.inertia, c.dt), c.expected, 1e-6) << c.inertia;
}

TEST(IslandsMapRulesTest, AFrameGlidesThenKeepsTheScrollWithinZeroAndTheLastIsland) {
    struct Case {
        float y, inertia, y1, yAfter, inertiaAfter;
    };
    const Case cases[] = {
        {100, 0.1f, 500, 176.8f, 0},  // moves 0.1 x 768 in one frame, then the speed is spent
        {450, 0.2f, 500, 500, 0},     // the glide would pass the last island
        {10, -0.1f, 500, 0, 0},       // or the first
        {-5, 0, 500, 0, 0},           // a drag above the top springs back at once
        {620, 0, 500, 500, 0},        // and below the bottom
        {300, 0, 500, 300, 0},       {40, 0.3f, 0, 0, 0},  // a map of one island stays put
    };
    for (const auto& c : cases) {
        const R::ScrollState s = R::Step({c.y, c.inertia}, c.y1, 1.0f / 60);
        EXPECT_NEAR(s.y, c.yAfter, 1e-3) << c.y << " " << c.inertia;
        EXPECT_FLOAT_EQ(s.inertia, c.inertiaAfter);
    }
    // A slow glide over many frames: the speed only falls, and the map only moves one way.
    R::ScrollState s{0, 0.02f};
    float last = 0;
    for (int i = 0; i < 2000 && s.inertia != 0; ++i) {
        s = R::Step(s, 5000, 0.0001f);
        EXPECT_GE(s.inertia, 0);
        EXPECT_GE(s.y, last);
        last = s.y;
    }
    EXPECT_EQ(s.inertia, 0);
}

TEST(IslandsMapRulesTest, APressBecomesADragPastTheThresholdOnMapsOfMoreThanThreeIslands) {
    struct Case {
        float from, to;
        int islands;
        bool drag;
    } cases[] = {
        {0, 0.04f, 4, false},                          // exactly the threshold is not past it
        {0, 0.041f, 4, true}, {0.2f, 0.15f, 4, true},  // either way
        {0, 0.5f, 3, false},                           // three islands fit: no drag however far
        {0, 0.5f, 0, false},  {0, 0.5f, 6, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(R::DragStarts(c.from, c.to, c.islands), c.drag) << c.to << " " << c.islands;
    EXPECT_FLOAT_EQ(R::DragY(100, 0.1f, 0.35f), 100 + 0.25f * 768);
}

TEST(IslandsMapRulesTest, ATapOpensTheFirstIslandStrictlyWithinReachInBothDirections) {
    const std::vector<Vector2> islands = {{0, 0}, {0.5f, 0}, {0, -0.6f}};
    struct Case {
        Vector2 pointer;
        int island;
    } cases[] = {
        {{0.29f, 0.29f}, 0}, {{0.25f, 0}, 0},       // within reach of two: the first
        {{0.3f, 0}, 1},                             // exactly at reach of the first is outside it
        {{0, 0.3f}, -1},     {{0.9f, 0}, -1},       // 0.4 past the second
        {{0.1f, -0.5f}, 2},  {{0.29f, 0.45f}, -1},  // near in x, not in y
    };
    for (const auto& c : cases)
        EXPECT_EQ(R::HitIsland(islands, c.pointer), c.island) << c.pointer.x << "," << c.pointer.y;
    EXPECT_EQ(R::HitIsland({}, {0, 0}), -1);
}

TEST(IslandsMapRulesTest, ZoomTargetsAndFades) {
    EXPECT_EQ(R::ZoomTarget({100, -400, 0}), Vector3(-160, 785, 0));  // -(1.6 p - (0, 145))
    EXPECT_EQ(R::ZoomTarget({0, 0, 0}), Vector3(0, 145, 0));
    const Vector3 cam = R::CameraTarget({100, 500, 7});  // (1.8 x, 1.8 (y - 445), 0)
    EXPECT_FLOAT_EQ(cam.x, 180);
    EXPECT_FLOAT_EQ(cam.y, 99);
    EXPECT_FLOAT_EQ(cam.z, 0);
    struct Case {
        float current, target, speed, expected;
    } fades[] = {
        {1, 0.04f, 0.3f, 0.7f},  {0.1f, 0.04f, 0.3f, 0.04f},  // lands on the target, not past it
        {0.04f, 1, 0.5f, 0.54f}, {0.9f, 1, 0.5f, 1},         {0.5f, 0.5f, 0.1f, 0.5f},
    };
    for (const auto& c : fades) EXPECT_FLOAT_EQ(R::FadeStep(c.current, c.target, c.speed), c.expected);
}

TEST(IslandsMapRulesTest, TheSkyQuadsShareTheMiddleColour) {
    const Color top(1, 0, 0, 1), mid(0, 1, 0, 1), bot(0, 0, 1, 1);
    const R::QuadCorners t = R::TopQuad(top, mid), b = R::BottomQuad(mid, bot);
    EXPECT_EQ(t.topLeft, top);
    EXPECT_EQ(t.topRight, top);
    EXPECT_EQ(t.botLeft, mid);
    EXPECT_EQ(t.botRight, mid);
    EXPECT_EQ(b.topLeft, mid);
    EXPECT_EQ(b.topRight, mid);
    EXPECT_EQ(b.botLeft, bot);
    EXPECT_EQ(b.botRight, bot);
}

}  // namespace
}  // namespace bix
