// The difficulty ladder, its fit to the editor lists, timing, kinds and the twin checks.
#include <gtest/gtest.h>

#include <set>

#include "minigames/treedecor/TreeDecorRules.h"

namespace bix {
namespace {

TEST(TreeDecorRulesTest, LadderByLevel) {
    struct Case {
        int nivel;
        TreeBalance b;
    } cases[] = {
        {0, {1, 1, 2, 2, 1, true}},       {1, {1, 1, 2, 2, 1, true}},     {2, {2, 1, 2, 2, 2, false}},
        {3, {3, 2, 3, 3, 2, false}},      {14, {8, 6, 7, 8, 2, false}},   {28, {21, 13, 7, 8, 2, false}},
        {29, {22, 14, 7, 8, 3, false}},   {32, {25, 15, 7, 8, 3, false}}, {33, {27, 15, 10, 10, 7, false}},
        {90, {27, 15, 10, 10, 7, false}}, {-3, {1, 1, 2, 2, 1, true}},
    };
    for (const auto& c : cases) EXPECT_EQ(TreeDecorRules::Balance(c.nivel), c.b) << c.nivel;
}

TEST(TreeDecorRulesTest, EveryRowFitsFortyTwoSlotsAndTenDrawings) {
    for (int n = 0; n <= 40; ++n) {
        TreeBalance b = TreeDecorRules::Balance(n);
        EXPECT_EQ(TreeDecorRules::Fit(b, 10, 10, 42), b) << n;
        EXPECT_LE(b.no_items, b.same_shape ? b.no_colors : b.no_shapes * b.no_colors) << n;
    }
}

TEST(TreeDecorRulesTest, FitCutsToTheListsAndSlots) {
    struct Case {
        TreeBalance in;
        int shapes, colors, slots;
        TreeBalance out;
    } cases[] = {
        // fewer drawings than the row asks: shapes, colours and then distinct ornaments shrink
        {{27, 15, 10, 10, 7, false}, 3, 2, 42, {6, 15, 3, 2, 7, false}},
        // a one-shape tree can only hold as many distinct ornaments as colours
        {{3, 1, 2, 1, 1, true}, 2, 1, 42, {1, 1, 2, 1, 1, true}},
        // too few slots: the repeats take what is left after the distinct ones
        {{8, 6, 7, 8, 2, false}, 10, 10, 10, {8, 2, 7, 8, 2, false}},
        {{1, 1, 2, 2, 1, true}, 0, 0, 2, {1, 1, 1, 1, 1, true}},
    };
    for (const auto& c : cases) EXPECT_EQ(TreeDecorRules::Fit(c.in, c.shapes, c.colors, c.slots), c.out);
}

TEST(TreeDecorRulesTest, Timing) {
    struct Case {
        int arg;
        float hit, error;
    } cases[] = {{1, 3.5f, 1.07f}, {2, 1.786f, 1.14f}, {15, 0.30053f, 2.05f}, {0, 3.5f, 1.0f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(TreeDecorRules::HitSeconds(c.arg), c.hit, 1e-4) << c.arg;
        EXPECT_NEAR(TreeDecorRules::ErrorSeconds(c.arg), c.error, 1e-4) << c.arg;
    }
}

TEST(TreeDecorRulesTest, KindsAreDistinctPairs) {
    auto kinds = TreeDecorRules::Kinds(3, 2, 10);
    EXPECT_EQ(kinds, (std::vector<int>{0, 1, 10, 11, 20, 21}));
    auto all = TreeDecorRules::Kinds(10, 10, 10);
    EXPECT_EQ(std::set<int>(all.begin(), all.end()).size(), 100u);
    EXPECT_EQ(TreeDecorRules::Kind(2, 3, 8), 19);
}

TEST(TreeDecorRulesTest, TwinsAndPairs) {
    struct Case {
        std::vector<int> ids;
        int index;
        bool twin, pair;
    } cases[] = {
        {{4, 4}, 0, true, true},       {{4}, 0, false, false},         {{1, 2, 3}, 1, false, false},
        {{1, 2, 1, 1}, 3, true, true}, {{1, 2, 3, 2}, 0, false, true}, {{}, 0, false, false},
        {{5, 5}, 2, false, true},  // out of range is no twin
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TreeDecorRules::HasTwin(c.ids, c.index), c.twin) << c.index;
        EXPECT_EQ(TreeDecorRules::AnyPair(c.ids), c.pair);
    }
}

}  // namespace
}  // namespace bix
