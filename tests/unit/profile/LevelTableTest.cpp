// The 26 levels: boundaries, the last level's overflow and the lives capacity.
#include <gtest/gtest.h>

#include "core/profile/LevelTable.h"

namespace bix {
namespace {

// Pairs of neighbouring totals pin the boundaries. Level 2 starts at 5 and needs 6, so 10 has used
// 5 of it and 11 opens level 3 with 0 used.
TEST(LevelTableTest, TotalsMapToLevelStartAndNeed) {
    struct Case {
        int exp, level, used, needed;
    } cases[] = {
        {-3, 0, 0, 1},
        {0, 0, 0, 1},
        {1, 1, 0, 4},
        {4, 1, 3, 4},
        {5, 2, 0, 6},
        {10, 2, 5, 6},
        {11, 3, 0, 10},
        {93, 7, 24, 25},
        {94, 8, 0, 30},
        {948, 14, 249, 250},
        {949, 15, 0, 350},
        {3548, 18, 999, 1000},
        {3549, 19, 0, 1250},
        {13048, 23, 2999, 3000},
        {18048, 24, 4999, 5000},
        {18049, 25, 0, 5000},
        {25000, 25, 6951, 5000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exp);
        auto l = LevelTable::ForExp(c.exp);
        EXPECT_EQ(l.level, c.level);
        // Zero and negative totals count as nothing used, so the subtraction is skipped for them.
        // At the last level the result may pass the need: 25000 - 18049 = 6951, against 5000.
        EXPECT_EQ(c.exp <= 0 ? 0 : c.exp - l.start, c.used);
        EXPECT_EQ(l.needed, c.needed);
    }
}

// Guards the table against gaps and overlaps: the total just below a level's start must still
// belong to the level before.
TEST(LevelTableTest, EveryLevelStartsWhereThePreviousEnds) {
    for (int i = 1; i < LevelTable::kLevels; ++i) {
        auto prev = LevelTable::At(i - 1), cur = LevelTable::At(i);
        EXPECT_EQ(cur.start, prev.start + prev.needed) << i;
        EXPECT_EQ(LevelTable::ForExp(cur.start).level, i);
        EXPECT_EQ(LevelTable::ForExp(cur.start - 1).level, i - 1);
    }
}

TEST(LevelTableTest, LivesCapacityFollowsTheLevel) {
    struct Case {
        int level, max;
    } cases[] = {{0, 3}, {14, 3}, {15, 4}, {18, 4}, {19, 5}, {25, 5}};
    // Capacity rises at levels 15 and 19 only.
    for (const auto& c : cases) EXPECT_EQ(LevelTable::MaxLives(c.level), c.max) << c.level;
}

}  // namespace
}  // namespace bix
