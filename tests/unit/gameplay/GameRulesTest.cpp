// Level table growth, the reward ladder, precision and speed, and the small counters of a game.
#include <gtest/gtest.h>

#include "game/gameplay/GameRules.h"

namespace bix {
namespace {

TEST(GameRulesTest, RowInUseAndGrowthPastTheTable) {
    // Three rows; growth applies from the second level past the last row.
    const std::vector<LevelClass> rows = {{2, 4, 0.05f}, {4, 3, 0.5f}, {5, 2, 1.0f}};
    // In order: hits added per step, seconds per hit added per step, seconds per error added per
    // step, and the floor for seconds per hit. Level 4 is one step past the table, so the last row
    // gives 5 + 2 = 7 hits, 2 - 0.5 = 1.5 and 1 + 0.25 = 1.25.
    const LevelGrowth g{2, -0.5f, 0.25f, 1.0f};
    struct Case {
        int nivel;
        RowInUse row;
        int hits;
        float perHit, perError;
    } cases[] = {
        {0, {0, 0}, 2, 4.0f, 0.05f}, {1, {1, 0}, 4, 3.0f, 0.5f},  {2, {2, 0}, 5, 2.0f, 1.0f},
        {3, {2, 0}, 5, 2.0f, 1.0f},  {4, {2, 1}, 7, 1.5f, 1.25f}, {5, {2, 2}, 9, 1.0f, 1.5f},
        {9, {2, 6}, 17, 1.0f, 2.5f},  // seconds per hit floored at 1, per error unbounded
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nivel);
        RowInUse r = GameRules::Parametros(c.nivel, static_cast<int>(rows.size()));
        EXPECT_EQ(r, c.row);
        // nvl picks the table row and lvl counts the growth steps on top of it. Level 9 stays on
        // row 2 with 9 - 3 = 6 steps: 5 + 6 * 2 = 17 hits, while 2 - 3 = -1 second per hit is
        // lifted to 1.
        const LevelClass& row = rows[r.nvl];
        EXPECT_EQ(GameRules::HitsNeeded(row, g, r.lvl), c.hits);
        EXPECT_FLOAT_EQ(GameRules::SecondsPerHit(row, g, r.lvl), c.perHit);
        EXPECT_FLOAT_EQ(GameRules::SecondsPerError(row, g, r.lvl), c.perError);
    }
}

// An empty table and a negative level give the same {0, 0}. For the empty table that is not a
// usable index, so a caller has to check the size before reading row 0.
TEST(GameRulesTest, EmptyTableUsesNoRow) {
    EXPECT_EQ(GameRules::Parametros(3, 0), (RowInUse{0, 0}));
    EXPECT_EQ(GameRules::Parametros(-2, 4), (RowInUse{0, 0}));
}

// Each threshold is inclusive: 14 hits still earn 5 and the 15th brings 15. Below the first
// threshold a normal game gives 1, while a tournament game gives 0 whatever the hits.
TEST(GameRulesTest, RewardLadderThresholds) {
    const std::array<int, 5> def = {1, 15, 30, 45, 60};
    struct Case {
        int hits;
        bool torneo;
        int zanuis;
    } cases[] = {{0, false, 1},    {1, false, 5},   {14, false, 5},  {15, false, 15}, {29, false, 15},
                 {30, false, 25},  {44, false, 25}, {45, false, 35}, {59, false, 35}, {60, false, 50},
                 {500, false, 50}, {0, true, 0},    {80, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hits << (c.torneo ? " event" : ""));
        EXPECT_EQ(GameRules::RewardLadder(c.hits, def, c.torneo), c.zanuis);
    }
    // A game with its own thresholds.
    EXPECT_EQ(GameRules::RewardLadder(10, {2, 10, 20, 30, 40}, false), 15);
}

// Precision is a whole percentage with the fraction cut off, so 2 of 3 gives 66 and not 67. Speed
// is seconds per answer, counting hits and errors alike: 70 / (7 + 3) = 7. Both are 0 when nothing
// was answered.
TEST(GameRulesTest, PrecisionAndSpeed) {
    struct Case {
        int hits, errors;
        float seconds;
        int precision;
        float speed;
    } cases[] = {
        {0, 0, 61.0f, 0, 0},  // no answer: no division
        {0, 3, 60.0f, 0, 20.0f},  {7, 3, 70.0f, 70, 7.0f},   {1, 2, 30.0f, 33, 10.0f},
        {2, 1, 30.0f, 66, 10.0f}, {10, 0, 85.0f, 100, 8.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hits << "/" << c.errors);
        EXPECT_EQ(GameRules::Precision(c.hits, c.errors), c.precision);
        EXPECT_FLOAT_EQ(GameRules::Speed(c.seconds, c.hits, c.errors), c.speed);
    }
}

TEST(GameRulesTest, LevelIncreaseMarksEveryThirdLevelUpToNineteen) {
    for (int old = 0; old < 25; ++old) {
        // The marked levels are written out because a plain multiple-of-three test would also
        // accept 21 and 24, which must stay unmarked.
        bool expected = old == 0 || old == 3 || old == 6 || old == 9 || old == 12 || old == 15 || old == 18;
        EXPECT_EQ(GameRules::LevelIncrease(old), expected) << old;
    }
}

// Below the starting level the result is empty, which tells the caller that there is no pitch to
// apply; that is why the later lines dereference it. From there the pitch is 1 + 0.01 per level
// above the start, held at 1.05, which level 15 reaches.
TEST(GameRulesTest, MusicSpeedsUpFromItsLevel) {
    EXPECT_FALSE(GameRules::MusicPitch(9, 10, 0.01f, 1.05f));
    EXPECT_FLOAT_EQ(*GameRules::MusicPitch(10, 10, 0.01f, 1.05f), 1.00f);
    EXPECT_FLOAT_EQ(*GameRules::MusicPitch(11, 10, 0.01f, 1.05f), 1.01f);
    EXPECT_FLOAT_EQ(*GameRules::MusicPitch(15, 10, 0.01f, 1.05f), 1.05f);
    EXPECT_FLOAT_EQ(*GameRules::MusicPitch(40, 10, 0.01f, 1.05f), 1.05f);
}

TEST(GameRulesTest, AppReturnsCostFromTheThird) {
    // The counter starts at -2 and rises before the cost is read.
    int soft = -2;
    std::vector<float> costs;
    // The counter rises before each call, so the penalties are read at -1, 0, 1, 2 and 3: the
    // first two returns are free and later ones cost the counter's value.
    for (int i = 0; i < 5; ++i) costs.push_back(GameRules::AppPausePenalty(++soft));
    EXPECT_EQ(costs, (std::vector<float>{0, 0, 1, 2, 3}));
}

// A stored 0 reads as game 1, and a negative value as the game with its sign removed.
TEST(GameRulesTest, LaunchGameIdReading) {
    struct Case {
        int stored, id;
    } cases[] = {{0, 1}, {1, 1}, {-7, 7}, {12, 12}};
    for (const auto& c : cases) EXPECT_EQ(GameRules::LaunchGameId(c.stored), c.id) << c.stored;
}

}  // namespace
}  // namespace bix
