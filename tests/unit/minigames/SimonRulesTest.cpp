// Pad drawing, pacing, the fresh-sequence ladder and the pad shuffle of the sound-memory game.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "minigames/simon/SimonRules.h"
#include "platform/core/Random.h"

namespace bix {
namespace {

// Each draw is told the previous pad and must avoid it. Several seeds are tried so that the rule
// does not hang on one lucky sequence.
TEST(SimonRulesTest, NoPadTwiceInARowAndEveryPadComes) {
    for (uint64_t seed : {1ull, 2ull, 99ull}) {
        Random::InitState(seed);
        // -1 is no pad, so the first draw has nothing to avoid.
        int prev = -1;
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int p = SimonRules::Randomize(prev);
            ASSERT_GE(p, 0);
            ASSERT_LT(p, SimonRules::kPads);
            ASSERT_NE(p, prev) << "seed " << seed << " draw " << i;
            seen.insert(p);
            prev = p;
        }
        // The range checks above would also pass for a draw stuck on two alternating pads; the
        // count of distinct pads rules that out.
        EXPECT_EQ(seen.size(), 6u);
    }
}

TEST(SimonRulesTest, SameSeedSameSequence) {
    // Seeding inside the lambda restarts the generator for each call, so the two draw(5) calls do
    // not depend on what ran before them.
    auto draw = [](uint64_t seed) {
        Random::InitState(seed);
        std::vector<int> s;
        int prev = -1;
        for (int i = 0; i < 12; ++i) s.push_back(prev = SimonRules::Randomize(prev));
        return s;
    };
    EXPECT_EQ(draw(5), draw(5));
    EXPECT_NE(draw(5), draw(6));
}

// Both gaps shrink by 0.0075 per nivel down to a floor: growing starts at 0.65 and at 47 would be
// 0.2975, so it stops at 0.3; fresh starts at 0.9 and stops at 0.32. The error time grows without
// a cap in these rows, as 2.25 + 0.65 * nivel, giving 15.25 at 20.
TEST(SimonRulesTest, Pacing) {
    struct Case {
        int nivel;
        float growing, fresh, error;
    } cases[] = {{0, 0.65f, 0.9f, 2.25f},
                 {1, 0.6425f, 0.8925f, 2.9f},
                 {20, 0.5f, 0.75f, 15.25f},
                 {47, 0.3f, 0.5475f, 32.8f},
                 {100, 0.3f, 0.32f, 67.25f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nivel);
        EXPECT_NEAR(SimonRules::GapGrowing(c.nivel), c.growing, 1e-5);
        EXPECT_NEAR(SimonRules::GapFresh(c.nivel), c.fresh, 1e-5);
        EXPECT_NEAR(SimonRules::ErrorSeconds(c.nivel), c.error, 1e-4);
    }
}

// The first number is nivel held between 1 and 10. The second is a multiple of it, and the factor
// rises along the ladder: 1, then 2 at nivel 2, 3 from 3 to 6 and 4 from 7, so nivel 7 gives 7 * 4
// = 28.
TEST(SimonRulesTest, FreshLadder) {
    struct Case {
        int nivel;
        SimonStage stage;
    } cases[] = {{0, {1, 1}},  {1, {1, 1}},  {2, {2, 4}},  {3, {3, 9}},  {4, {4, 12}},   {5, {5, 15}},
                 {6, {6, 18}}, {7, {7, 28}}, {8, {8, 32}}, {9, {9, 36}}, {10, {10, 40}}, {33, {10, 40}}};
    for (const auto& c : cases) EXPECT_EQ(SimonRules::FreshStage(c.nivel), c.stage) << c.nivel;
}

TEST(SimonRulesTest, ShuffleGivesEachPadItsOwnPosition) {
    Random::InitState(3);
    std::set<std::vector<int>> layouts;
    for (int i = 0; i < 50; ++i) {
        std::vector<int> s = SimonRules::Shuffle(6, 6);
        ASSERT_EQ(s.size(), 6u);
        // A sorted copy is compared so that s keeps its drawn order for the set of layouts.
        std::vector<int> sorted = s;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5}));
        layouts.insert(s);
    }
    EXPECT_GT(layouts.size(), 40u);  // the layout really changes between phases
    // More positions than pads: the pads take distinct ones among them.
    std::vector<int> s = SimonRules::Shuffle(6, 8);
    EXPECT_EQ(std::set<int>(s.begin(), s.end()).size(), 6u);
}

}  // namespace
}  // namespace bix
