// Step bounds by level, the no-repeat draw, the add or subtract choice and the starting total.
#include <gtest/gtest.h>

#include "minigames/towercount/TowerCountRules.h"
#include "platform/core/Random.h"

namespace bix {
namespace {

// Within the lists, nivel picks the entry at its index, and nivel 3 still repeats the last one.
// Beyond that each further nivel adds 3 to the lower bound and 8 to the upper: nivel 6 is three
// steps on, so 5 + 9 = 14 and 20 + 24 = 44.
TEST(TowerCountRulesTest, BoundsGrowPastTheLists) {
    const TowerCountLadder ladder{{1, 2, 5}, {5, 10, 20}, 3, 8};
    struct Case {
        int nivel;
        StepBounds b;
    } cases[] = {{0, {1, 5}}, {1, {2, 10}}, {2, {5, 20}}, {3, {5, 20}}, {4, {8, 28}}, {6, {14, 44}}};
    for (const auto& c : cases) EXPECT_EQ(TowerCountRules::Bounds(c.nivel, ladder), c.b) << c.nivel;
}

// Empty lists fall back to 1 and 2. An upper bound that is not above the lower is lifted to one
// past it, so 9 and 4 become 9 and 10, which leaves exactly one number to draw because the upper
// bound is exclusive.
TEST(TowerCountRulesTest, BrokenListsStillGiveARange) {
    EXPECT_EQ(TowerCountRules::Bounds(3, {}), (StepBounds{1, 2}));
    EXPECT_EQ(TowerCountRules::Bounds(0, {{9}, {4}, 0, 0}), (StepBounds{9, 10}));
}

TEST(TowerCountRulesTest, DrawAvoidsTheRememberedNumbers) {
    Random::InitState(11);
    std::deque<int> remembered;
    // Twenty numbers to draw from and fourteen remembered: no repeat within any fourteen steps.
    for (int i = 0; i < 300; ++i) {
        int n = TowerCountRules::DrawStep({10, 30}, remembered);
        ASSERT_GE(n, 10);
        ASSERT_LT(n, 30);
        // The check must come before Remember, or n would be compared with itself.
        for (int r : remembered) ASSERT_NE(r, n) << "step " << i;
        TowerCountRules::Remember(remembered, n);
        ASSERT_LE(remembered.size(), TowerCountRules::kRemembered);
    }
}

// All three numbers in the range 1 to 3 are taken, so the draw has to return a repeat; it must
// neither loop forever nor leave the range.
TEST(TowerCountRulesTest, DrawGivesUpWhenEveryNumberIsRemembered) {
    Random::InitState(4);
    std::deque<int> remembered = {1, 2, 3};
    int n = TowerCountRules::DrawStep({1, 4}, remembered);
    EXPECT_GE(n, 1);
    EXPECT_LT(n, 4);
}

TEST(TowerCountRulesTest, RememberKeepsTheLastFourteen) {
    std::deque<int> r;
    for (int i = 1; i <= 15; ++i) TowerCountRules::Remember(r, i);
    EXPECT_EQ(r.front(), 2);  // the first step may come back at the fifteenth
    EXPECT_EQ(r.back(), 15);
}

// A step as large as the total or larger is added whatever v is, so a subtraction leaves at least
// 1, as with 9 from 10. For smaller steps v decides: 0.25 and below subtracts here, 0.9 adds.
TEST(TowerCountRulesTest, AddOrSubtract) {
    struct Case {
        int step, total;
        double v;
        bool adds;
    } cases[] = {{3, 10, 0.9, true},  {3, 10, 0.25, false}, {3, 10, 0.1, false},
                 {10, 10, 0.1, true}, {12, 10, 0.0, true},  {9, 10, 0.0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(TowerCountRules::Adds(c.step, c.total, c.v), c.adds)
            << c.step << " " << c.total << " " << c.v;
}

// The start range moves up with the level, from 1 to 9 at level 0; many draws are taken because
// one could land inside the bounds by chance.
TEST(TowerCountRulesTest, StartTotal) {
    Random::InitState(8);
    for (int i = 0; i < 200; ++i) {
        int t = TowerCountRules::StartTotal(0);
        ASSERT_GE(t, 1);
        ASSERT_LE(t, 9);
        int u = TowerCountRules::StartTotal(10);  // 16 to 29
        ASSERT_GE(u, 16);
        ASSERT_LE(u, 29);
    }
}

}  // namespace
}  // namespace bix
