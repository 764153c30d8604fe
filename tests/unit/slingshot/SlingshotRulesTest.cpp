/*
 * Checks the slingshot game's rules as plain functions, from values to results, with no engine or
 * scene. They cover picking the level row and a free bullet, the bullet's pose, the limits of
 * movement, and where a pickup appears. Most tests walk a table of cases, and an index of -1
 * stands for no row or no bullet.
 */
#include <gtest/gtest.h>

#include "minigames/slingshot/SlingshotRules.h"

namespace bix {
namespace {

// Fills in just the list of levels; the row's other members keep their defaults.
NivelesTirachinas Row(std::vector<int> levels) {
    NivelesTirachinas r;
    r.L_NivelesAplicacion = std::move(levels);
    return r;
}

TEST(SlingshotRules, RowForTakesTheFirstListingRowOrKeepsTheOneInForce) {
    const std::vector<NivelesTirachinas> rows = {Row({0}), Row({1, 2}), Row({2, 5})};
    struct Case {
        int nivel, current, want;
    } cases[] = {
        {0, -1, 0}, {1, 0, 1},   {2, 1, 1},  // the first row listing 2 wins
        {5, 1, 2},  {3, 1, 1},               // 3 is listed nowhere: the row in force stays
        {9, 2, 2},  {4, -1, -1},
    };
    // Level 4 is in no row and none is in force, so -1 is passed through unchanged.
    for (const Case& c : cases)
        EXPECT_EQ(SlingshotRules::RowFor(rows, c.nivel, c.current), c.want) << c.nivel;
    EXPECT_EQ(SlingshotRules::MaxLevel(rows), 5);
    EXPECT_EQ(SlingshotRules::MaxLevel({}), 0);
}

TEST(SlingshotRules, FreeBulletSearchesFromTheDrawThenWrapsAndSkipsWhenAllFly) {
    struct Case {
        std::vector<bool> busy;
        int start, want;
    } cases[] = {
        {{false, false, false}, 1, 1},
        {{false, true, false}, 1, 2},
        {{false, true, true}, 1, 0},  // wraps to the list's start
        {{true, false, true}, 2, 1},
        {{true, true, true}, 0, -1},  // every bullet in flight: no shot
        {{}, 0, -1},
    };
    // The search visits each slot once, from start to the end and then from 0. With slots 0 and 2
    // busy and start 2, it tries 2, then 0, and settles on 1.
    for (const Case& c : cases) EXPECT_EQ(SlingshotRules::FreeBullet(c.busy, c.start), c.want) << c.start;
}

TEST(SlingshotRules, BulletPoseBySideAndTurnedArt) {
    struct Case {
        float launcherX;
        bool rotacion;
        Vector3 scale, euler;
    } cases[] = {
        {-0.5f, true, {-1.5f, 1.5f, 1.5f}, {0, -180, 90}},
        {-0.5f, false, {-1, 1, 1}, {0, 0, -90}},
        {0.5f, true, {1.5f, 1.5f, 1.5f}, {0, -180, -90}},
        {0.0f, false, {1, 1, 1}, {0, 0, 90}},  // the middle counts as the right side
    };
    for (const Case& c : cases) {
        // The side decides the sign of scale.x and of the z angle. Turned art is 1.5 times larger,
        // adds -180 about y and reverses the z angle: on the left it is 90 instead of -90.
        const BulletPose p = SlingshotRules::Pose(SlingshotRules::FiresRight(c.launcherX), c.rotacion);
        EXPECT_EQ(p.scale.x, c.scale.x);
        EXPECT_EQ(p.scale.y, c.scale.y);
        EXPECT_EQ(p.euler.y, c.euler.y);
        EXPECT_EQ(p.euler.z, c.euler.z);
    }
}

TEST(SlingshotRules, LimitsTurnsAndLevels) {
    // The flag picks the direction of the test: true compares against an upper limit, which is
    // itself included, and false against a lower one.
    EXPECT_TRUE(SlingshotRules::ReachedLimit(0.8f, true, 0.8f));
    EXPECT_FALSE(SlingshotRules::ReachedLimit(0.7f, true, 0.8f));
    EXPECT_TRUE(SlingshotRules::ReachedLimit(-0.9f, false, -0.8f));
    EXPECT_FALSE(SlingshotRules::ReachedLimit(0.9f, false, -0.8f));
    // Turning needs both the position and a direction heading outwards; otherwise a rider that had
    // just turned at the edge would turn again at once.
    EXPECT_TRUE(SlingshotRules::TurnsAtIsland(-0.7f, -1, -0.7f, 0.6f));
    EXPECT_FALSE(SlingshotRules::TurnsAtIsland(-0.7f, 1, -0.7f, 0.6f));  // riding up off the lower island
    EXPECT_TRUE(SlingshotRules::TurnsAtIsland(0.61f, 1, -0.7f, 0.6f));
    EXPECT_EQ(SlingshotRules::ClampLevel(7, 6), 6);
    // The cap is the smaller of the given maximum and 21, so 25 with a maximum of 30 still gives
    // 21.
    EXPECT_EQ(SlingshotRules::ClampLevel(25, 30), 21);
    EXPECT_EQ(SlingshotRules::ClampLevel(3, 21), 3);
}

TEST(SlingshotRules, PickupGoesAheadOfTheRiderOrToTheDispenserAndNeverOffTheRide) {
    const float minY = -0.7f, maxY = 0.6f, d = 0.4f;
    struct Case {
        Vector2 disp, rider;
        float speed;
        Vector2 want;
    } cases[] = {
        {{0, 0.35f}, {0, -0.5f}, 1, {0, 0.35f}},  // far from the dispenser: there
        {{0, 0.35f}, {0, 0.1f}, 1, {0, 0.5f}},    // near: ahead, riding up
        {{0, 0.35f}, {0, 0.3f}, 1, {0, -0.1f}},   // ahead is off the ride: behind instead
        {{0, 0.35f}, {0, 0.1f}, -1, {0, -0.3f}},  // near, riding down: below
        {{0, 0.9f}, {0, -0.5f}, 1, {0, -0.5f}},   // dispenser off the ride: at the rider
    };
    for (const Case& c : cases) {
        // With d = 0.4, a rider at 0.1 is 0.25 from the dispenser, so the pickup goes to 0.1 + 0.4
        // = 0.5. From 0.3 that would be 0.7, above maxY, so it goes to 0.3 - 0.4 = -0.1.
        const Vector2 at = SlingshotRules::PickupPlace(c.disp, c.rider, d, c.speed, minY, maxY);
        EXPECT_NEAR(at.y, c.want.y, 1e-5f) << c.rider.y;
        EXPECT_NEAR(at.x, c.want.x, 1e-5f);
    }
}

}  // namespace
}  // namespace bix
