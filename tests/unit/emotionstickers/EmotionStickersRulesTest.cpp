// The pace by level, the idle-spot search, the look draw, the hit check and the time bar's scale.
#include <gtest/gtest.h>

#include <map>

#include "minigames/emotionstickers/EmotionStickersRules.h"
#include "platform/core/Random.h"

namespace bix {
namespace {

using Rules = EmotionStickersRules;

// Both values fall by 0.055 per level, from 3 for the spawn interval and 10 for the lifetime, so a
// sticker's life stays 7 above the interval: level 10 gives 3 - 0.55 = 2.45 and 10 - 0.55 = 9.45.
// Neither is held at zero, so callers must cope with negative results at high levels.
TEST(EmotionStickersRulesTest, PaceFollowsTheLevelWithoutAFloor) {
    struct Case {
        int nivel;
        float spawn, life;
    } cases[] = {{0, 3, 10},           {1, 2.945f, 9.945f},   {10, 2.45f, 9.45f},
                 {54, 0.03f, 7.03f},   {55, -0.025f, 6.975f}, {181, -6.955f, 0.045f},
                 {182, -7.01f, -0.01f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(Rules::SpawnInterval(c.nivel), c.spawn, 1e-4) << c.nivel;
        EXPECT_NEAR(Rules::Lifetime(c.nivel), c.life, 1e-4) << c.nivel;
    }
    // The thresholds where a try comes every frame and a sticker dies in the frame it shows.
    EXPECT_GT(Rules::SpawnInterval(54), 0);
    EXPECT_LE(Rules::SpawnInterval(55), 0);
    EXPECT_GT(Rules::Lifetime(181), 0);
    EXPECT_LE(Rules::Lifetime(182), 0);
    // The wait after finding no room is a share of the interval, here 0.32 * 2.45 = 0.784.
    EXPECT_NEAR(Rules::BusyRetry(2.45f), 0.784f, 1e-5);
}

TEST(EmotionStickersRulesTest, PickIdleSkipsBusySpotsAndGivesUpWhenFull) {
    // The draw always takes the first of the working copy: busy spots drop out one by one.
    auto first = [](int) { return 0; };
    // Drawing from the other end shows that the result is the spot's index in the original list,
    // not its place in the shrunken copy. With only spot 1 idle, both draws must come back to 1;
    // when nothing is left to draw from, the answer is -1.
    auto last = [](int n) { return n - 1; };
    struct Case {
        std::vector<bool> busy;
        int viaFirst, viaLast;
    } cases[] = {
        {{false, false, false}, 0, 2}, {{true, false, true}, 1, 1},  {{true, true, false}, 2, 2},
        {{false, true, true}, 0, 0},   {{true, true, true}, -1, -1}, {{}, -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Rules::PickIdle(c.busy, first), c.viaFirst);
        EXPECT_EQ(Rules::PickIdle(c.busy, last), c.viaLast);
    }
}

TEST(EmotionStickersRulesTest, PickIdleDrawsEveryIdleSpotAlike) {
    // The fixed seed makes the 3000 draws repeatable. Three idle spots expect about 1000 draws
    // each, so the 850 to 1150 band leaves wide room for chance but still catches a search that
    // favours the spot following a busy one.
    Random::InitState(3);
    const std::vector<bool> busy = {true, false, true, false, false, true};
    std::map<int, int> seen;
    for (int i = 0; i < 3000; ++i)
        seen[Rules::PickIdle(busy, [](int n) { return Random::Range(0, n); })] += 1;
    // Exactly three keys means that no busy spot and no -1 was ever returned.
    ASSERT_EQ(seen.size(), 3u);
    for (int spot : {1, 3, 4}) {
        EXPECT_GT(seen[spot], 850) << spot;
        EXPECT_LT(seen[spot], 1150) << spot;
    }
}

TEST(EmotionStickersRulesTest, LooksChecksAndBar) {
    for (int d = 0; d < 10; ++d) EXPECT_EQ(Rules::SecondLook(d), d < 5) << d;

    // A choice of -1 stands for no match with any sticker, while 0 is a real index: 0 against 0
    // has to count as a hit.
    struct Hit {
        int sticker, chosen;
        bool hit;
    } hits[] = {{0, -1, false}, {2, -1, false}, {2, 2, true}, {0, 0, true}, {1, 3, false}};
    for (const auto& h : hits)
        EXPECT_EQ(Rules::IsHit(h.sticker, h.chosen), h.hit) << h.sticker << " " << h.chosen;

    // The scale is full * left / life, as in 1.5 * 5 / 10 = 0.75, kept between 0 and full. A life
    // of zero or less must give 0 without trusting the quotient: -0.03 / -0.01 is 3, which would
    // otherwise show a full bar for a sticker already out of time.
    struct Bar {
        float left, life, full, scale;
    } bars[] = {{10, 10, 1.5f, 1.5f}, {5, 10, 1.5f, 0.75f}, {0, 10, 1.5f, 0},      {-0.2f, 10, 1.5f, 0},
                {12, 10, 1, 1},       {-0.01f, 0, 1, 0},    {-0.03f, -0.01f, 1, 0}};
    for (const auto& b : bars)
        EXPECT_FLOAT_EQ(Rules::BarScale(b.left, b.life, b.full), b.scale) << b.left << "/" << b.life;
}

}  // namespace
}  // namespace bix
