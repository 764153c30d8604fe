// The crocodile game's rules: its level table, the spawn ladder, the obstacles it chooses, when they
// hit, and which touches a lane takes.
#include <gtest/gtest.h>

#include "minigames/crocolanes/CrocoRules.h"

namespace bix {
namespace {

// The sampled rows fall on two slopes. Up to row 19 the hits are 4 + row / 3 and the time per
// error grows by 0.15 a row: row 10 gives 4 + 3 = 7 and 3.15 + 1.5 = 4.65. From row 20 on the hits
// are row - 9 and the step is 0.1.
TEST(CrocoRulesTest, LevelTable) {
    const auto& rows = CrocoRules::Levels();
    ASSERT_EQ(rows.size(), 34u);
    struct Case {
        size_t row;
        int hits;
        float perError;
    } cases[] = {{0, 4, 3.15f},  {2, 4, 3.45f},  {3, 5, 3.6f},   {10, 7, 4.65f}, {16, 9, 5.55f},
                 {19, 10, 6.0f}, {20, 11, 6.1f}, {27, 18, 6.8f}, {33, 24, 7.4f}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(rows[c.row].hits, c.hits);
        EXPECT_NEAR(rows[c.row].perError, c.perError, 1e-4);
    }
}

// Barrels start at level 4 and the speed rises above 1 from level 20, while the spawn interval
// keeps shrinking. The cases stand on these thresholds, so a shifted bound fails here.
TEST(CrocoRulesTest, SpawnLadder) {
    struct Case {
        int nivel;
        float lo, hi, speed;
        bool barrels;
    } cases[] = {{1, 0.8f, 1.3f, 1, false},      {3, 0.75f, 1.2f, 1, false},
                 {4, 0.7f, 1.15f, 1, true},      {19, 0.35f, 0.4f, 1, true},
                 {20, 0.35f, 0.4f, 1.1f, true},  {29, 0.24f, 0.25f, 2.0f, true},
                 {33, 0.15f, 0.17f, 2.04f, true}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.nivel);
        CrocoRules::Setting s{};
        ASSERT_TRUE(CrocoRules::SettingFor(c.nivel, s));
        EXPECT_FLOAT_EQ(s.rateMin, c.lo);
        EXPECT_FLOAT_EQ(s.rateMax, c.hi);
        EXPECT_FLOAT_EQ(s.speed, c.speed);
        EXPECT_EQ(s.barrels, c.barrels);
    }
    CrocoRules::Setting s{};
    // A false return is how the caller learns to keep its current setting.
    EXPECT_FALSE(CrocoRules::SettingFor(34, s));  // above 33 nothing changes
    EXPECT_FALSE(CrocoRules::SettingFor(0, s));
    EXPECT_TRUE(CrocoRules::Start().barrels);  // the demo level has barrels
}

TEST(CrocoRulesTest, ObstacleChoiceAndSide) {
    // The barrel threshold is exclusive, 7.5 being still a plain obstacle, while the side
    // threshold below includes 5 on the left.
    EXPECT_FALSE(CrocoRules::Barrel(7.5f, true));
    EXPECT_TRUE(CrocoRules::Barrel(7.51f, true));
    EXPECT_FALSE(CrocoRules::Barrel(9.9f, false));  // levels without barrels
    EXPECT_FLOAT_EQ(CrocoRules::SideX(5), -0.14f);
    EXPECT_FLOAT_EQ(CrocoRules::SideX(4.99f), 0.14f);
}

// The two kinds of obstacle have separate tests. A barrel needs its height inside the band and the
// crocodile's scale high enough, 0.9 but not 0.6; a plain one needs to be near the crocodile's
// point.
TEST(CrocoRulesTest, Collisions) {
    struct Case {
        const char* what;
        bool barrel;
        float localY, ox, oy, scaleY;
        bool hits;
    } cases[] = {
        {"barrel in the band, surfaced", true, -0.7f, 0, 0, 0.9f, true},
        {"barrel at the band's edge", true, -0.8f, 0, 0, 0.9f, true},
        {"barrel in the band, diving", true, -0.7f, 0, 0, 0.6f, false},
        {"barrel above the band", true, -0.59f, 0, 0, 0.9f, false},
        {"plain on the crocodile", false, 0, -0.14f, -0.6f, 0, true},
        {"plain on the other side", false, 0, 0.14f, -0.7f, 0, false},
        {"plain just past it", false, 0, -0.14f, -0.76f, 0, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool hit = c.barrel ? CrocoRules::BarrelHits(c.localY, c.scaleY)
                            : CrocoRules::PlainHits(CrocoRules::Distance(c.ox, c.oy, -0.14f, -0.7f));
        EXPECT_EQ(hit, c.hits);
    }
    // An obstacle that is 0.06 below the crocodile is nearer than the one 0.1 above it that hits,
    // yet it gets the distance 100, so it cannot hit after it has passed.
    EXPECT_EQ(CrocoRules::Distance(0, -0.76f, 0, -0.7f), 100);
}

// A lane takes touches on its own side of x = 0, and the centre belongs to neither side. A global
// lane takes the centre as well. Height is bounded too: 0.9 is refused and 0.89 accepted.
TEST(CrocoRulesTest, WhichTouchesALaneTakes) {
    struct Case {
        float x, y;
        bool global, right, counts;
    } cases[] = {{-0.2f, 0, false, false, true},     {0.2f, 0, false, false, false},
                 {0.2f, 0, false, true, true},       {0, 0, false, false, false},
                 {0, 0, false, true, false},         {0, 0, true, false, true},
                 {-0.2f, 0.9f, false, false, false}, {-0.2f, 0.89f, true, false, true}};
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(CrocoRules::Counts(c.x, c.y, c.global, c.right), c.counts);
    }
}

}  // namespace
}  // namespace bix
