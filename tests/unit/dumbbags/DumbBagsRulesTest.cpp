// Bag count, number range and draw, layout by level, the colour draw and its weights, order and timing.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "minigames/dumbbags/DumbBagsRules.h"
#include "platform/core/Random.h"

namespace bix {
namespace {

// The count is 2 + level / per_lvl, cut to the bags available and to the layout, and is at least
// 1. Level 11 with 2 per step gives 2 + 5 = 7; with no bags at all the floor still gives 1.
TEST(DumbBagsRulesTest, BagCountGrowsAndStaysInsideTheLayout) {
    struct Case {
        int nivel, per_lvl, bags, layout, expected;
    } cases[] = {
        {0, 2, 16, 4, 2},
        {1, 2, 16, 4, 2},
        {2, 2, 16, 4, 3},
        {5, 2, 16, 6, 4},
        {11, 2, 16, 12, 7},
        {40, 2, 16, 16, 16},
        {50, 2, 16, 16, 16},  // never more than the bags under the
                              // grid
        {7, 0, 16, 12, 2},    // a quotient by zero counts as zero
        {5, 1, 16, 6, 6},     // 7 would not fit the six-bag layout
        {2, 1, 16, 4, 4},
        {0, 2, 0, 4, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DumbBagsRules::BixAmount(c.nivel, c.per_lvl, c.bags, c.layout), c.expected)
            << c.nivel << " " << c.per_lvl << " " << c.layout;
}

// The top is 10 + 3 * level. The bottom stays at 1 until level 5 and then becomes -2 * level:
// level 9 gives -18 and 10 + 27 = 37.
TEST(DumbBagsRulesTest, RangeWidensAndTurnsNegativeFromItsLevel) {
    DumbBagsTuning t;
    t.p_base = 1, t.p_base2 = 10, t.p_add = 3, t.n_base = 0, t.n_add = 2, t.lvl_to_negative = 5;
    struct Case {
        int nivel;
        BagRange r;
    } cases[] = {{0, {1, 10}}, {4, {1, 22}}, {5, {-10, 25}}, {9, {-18, 37}}};
    for (const auto& c : cases) EXPECT_EQ(DumbBagsRules::Range(c.nivel, t), c.r) << c.nivel;
}

// The upper end is exclusive. The first two cases need every value of their range, 4 from {1, 5}
// and 16 from {-8, 8}, which is the hardest draw to finish without a repeat.
TEST(DumbBagsRulesTest, NumbersAreDistinctWhenTheRangeAllows) {
    struct Case {
        int count;
        BagRange r;
    } cases[] = {{4, {1, 5}}, {16, {-8, 8}}, {6, {1, 10}}, {12, {-3, 40}}};
    for (const auto& c : cases)
        for (int seed = 1; seed <= 30; ++seed) {
            // Seeding anew for each run makes a failing seed easy to reproduce by itself.
            Random::InitState(seed);
            auto n = DumbBagsRules::DrawNumbers(c.count, c.r);
            ASSERT_EQ(static_cast<int>(n.size()), c.count);
            EXPECT_EQ(std::set<int>(n.begin(), n.end()).size(), n.size()) << c.count << " seed " << seed;
            for (int v : n) {
                EXPECT_GE(v, c.r.lo);
                EXPECT_LT(v, c.r.hi);
            }
        }
}

// Only 2 and 3 lie in {2, 4}, so five distinct numbers cannot exist. The draw must still end and
// return the full count, with repeats, instead of looping for ever.
TEST(DumbBagsRulesTest, TooNarrowARangeKeepsTheRepeatsAfterItsRedraws) {
    Random::InitState(3);
    auto n = DumbBagsRules::DrawNumbers(5, {2, 4});
    ASSERT_EQ(n.size(), 5u);
    EXPECT_EQ(std::set<int>(n.begin(), n.end()), (std::set<int>{2, 3}));
    // An empty range gives its low end, never garbage.
    EXPECT_EQ(DumbBagsRules::DrawNumbers(2, {7, 7}), (std::vector<int>{7, 7}));
}

// The cases stand on both sides of the changes at levels 3, 6 and 12. Fewer bags are drawn larger
// and the smaller grids sit higher, while x stays at 0.
TEST(DumbBagsRulesTest, LayoutByLevel) {
    struct Case {
        int nivel;
        BagLayout layout;
        float y, scale;
    } cases[] = {{0, BagLayout::Grid2x2, 0.166f, 1.2f},
                 {2, BagLayout::Grid2x2, 0.166f, 1.2f},
                 {3, BagLayout::Grid2x3, 0.055f, 1.12f},
                 {5, BagLayout::Grid2x3, 0.055f, 1.12f},
                 {6, BagLayout::Grid4x3, 0, 1.05f},
                 {11, BagLayout::Grid4x3, 0, 1.05f},
                 {12, BagLayout::All, 0, 1},
                 {30, BagLayout::All, 0, 1}};
    for (const auto& c : cases) {
        LayoutPlace p = DumbBagsRules::Layout(c.nivel);
        EXPECT_EQ(p.layout, c.layout) << c.nivel;
        EXPECT_FLOAT_EQ(p.position.y, c.y) << c.nivel;
        EXPECT_FLOAT_EQ(p.position.x, 0);
        EXPECT_FLOAT_EQ(p.scale, c.scale) << c.nivel;
    }
}

// From the switch level on, a draw of f up to the red weight is red. The drawn colour then gives
// one unit of weight to the other, which keeps the total at 6 and makes long runs of one colour
// less likely: red 2 and green 4 with f = 2 draws red and leaves 1 and 5.
TEST(DumbBagsRulesTest, ColourDrawAndItsWeights) {
    struct Case {
        int nivel, f, red, green;
        bool isRed;
        int redAfter, greenAfter;
    } cases[] = {
        {3, 0, 3, 3, false, 3, 3},  // below the switch level: green, weights untouched
        {4, 0, 3, 3, true, 2, 4},  {4, 3, 3, 3, true, 2, 4}, {4, 4, 3, 3, false, 4, 2},
        {4, 5, 3, 3, false, 4, 2}, {9, 2, 2, 4, true, 1, 5}, {9, 3, 2, 4, false, 3, 3},
    };
    for (const auto& c : cases) {
        // DrawRed changes the weights through its arguments, so it gets copies and the case keeps
        // its starting values.
        int red = c.red, green = c.green;
        EXPECT_EQ(DumbBagsRules::DrawRed(c.nivel, 4, c.f, red, green), c.isRed) << c.nivel << " f " << c.f;
        EXPECT_EQ(red, c.redAfter);
        EXPECT_EQ(green, c.greenAfter);
    }
}

TEST(DumbBagsRulesTest, OrderAndSeconds) {
    std::vector<int> n{4, -2, 9, 0};
    // The flag chooses the direction: false sorts upwards and true downwards, with negative
    // numbers below zero as usual.
    DumbBagsRules::Order(n, false);
    EXPECT_EQ(n, (std::vector<int>{-2, 0, 4, 9}));
    DumbBagsRules::Order(n, true);
    EXPECT_EQ(n, (std::vector<int>{9, 4, 0, -2}));

    DumbBagsTuning t;
    t.tiempo_prorateo = 3, t.tiempo_prorateo_proc = 1, t.tiempo_prorateo_min = 2;
    EXPECT_FLOAT_EQ(DumbBagsRules::HitSeconds(t, 4), 1);
    t.tiempo_prorateo_min = 6;
    EXPECT_FLOAT_EQ(DumbBagsRules::HitSeconds(t, 3), 2);
    t.tiempo_error = 2, t.tiempo_error_proc = 0.5f;
    EXPECT_FLOAT_EQ(DumbBagsRules::ErrorSeconds(t, 0), 2);
    // The base of 2 grows by 0.5 for each unit of the second argument: 2 + 6 * 0.5 = 5.
    EXPECT_FLOAT_EQ(DumbBagsRules::ErrorSeconds(t, 6), 5);

    // Each offset is added to its own channel, and the alpha passes through unchanged.
    Color s = DumbBagsRules::Shade(Color(0.5f, 0.6f, 0.7f, 0.8f), 0.04f, -0.04f, 0);
    EXPECT_FLOAT_EQ(s.r, 0.54f);
    EXPECT_FLOAT_EQ(s.g, 0.56f);
    EXPECT_FLOAT_EQ(s.b, 0.7f);
    EXPECT_FLOAT_EQ(s.a, 0.8f);
}

}  // namespace
}  // namespace bix
