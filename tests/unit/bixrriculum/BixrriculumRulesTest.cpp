// The card rules: the worker never repeats, the odds of a fitting adjective, the feminine form, the
// judgement and the shrinking times.
#include <gtest/gtest.h>

#include "minigames/bixrriculum/BixrriculumRules.h"

namespace bix {
namespace {

TEST(BixrriculumRules, NextWorkerSkipsThePreviousOne) {
    // When the drawn index equals the previous one, the result is (drawn + 1) % count: 3 after 3
    // of 4 wraps to 0, and 0 after 0 of 1 stays 0. A prev of -1 equals no index, so the first draw
    // stands. A count of 0 needs its own answer, -1, because the remainder by zero is undefined.
    struct Case {
        int drawn, prev, count, want;
    } cases[] = {
        {2, 1, 4, 2},   // a different one stays
        {1, 1, 4, 2},   // the same one: the next
        {3, 3, 4, 0},   // after the last comes the first
        {0, 0, 1, 0},   // a single worker has to repeat
        {0, -1, 3, 0},  // the first card
        {0, 0, 0, -1},  // no workers at all
    };
    for (const auto& c : cases)
        EXPECT_EQ(BixrriculumRules::NextWorker(c.drawn, c.prev, c.count), c.want)
            << c.drawn << " after " << c.prev << " of " << c.count;
}

TEST(BixrriculumRules, FittingOddsGrowWithEveryNonFittingCard) {
    // A card fits when r > 50 - 5 * no_hit, with a strict comparison. After one miss the bound is
    // 45, so 45 fails and 45.5 passes; after eleven it is -5, so even a roll of 0 fits.
    struct Case {
        float r;
        int no_hit;
        bool fits;
    } cases[] = {
        {50.0f, 0, false}, {50.01f, 0, true}, {45.0f, 1, false}, {45.5f, 1, true}, {0.5f, 9, false},
        {5.5f, 9, true},   {0.01f, 10, true}, {0.0f, 10, false}, {0.0f, 11, true}, {100.0f, 0, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BixrriculumRules::DrawsFitting(c.r, c.no_hit), c.fits) << c.r << " after " << c.no_hit;
}

TEST(BixrriculumRules, OnlyATrailingOTurnsFeminine) {
    // The ending changes only when r is above 52, so 52 keeps "Creativo" and 52.5 gives
    // "Creativa". The last character must be exactly "o": the space after "Ordenado " prevents the
    // change.
    struct Case {
        const char* text;
        float r;
        const char* want;
    } cases[] = {
        {"Creativo", 52.5f, "Creativa"},
        {"Creativo", 52.0f, "Creativo"},
        {"Creativo", 10, "Creativo"},
        {"Fuerte", 99, "Fuerte"},
        {"Débil", 99, "Débil"},
        {"Kreatywny", 99, "Kreatywny"},
        {"", 99, ""},
        {"o", 99, "a"},
        {"Ordenado ", 99, "Ordenado "},
    };
    for (const auto& c : cases) EXPECT_EQ(BixrriculumRules::Gendered(c.text, c.r), c.want) << c.text;
}

TEST(BixrriculumRules, JudgementAndTheNonFittingRow) {
    bixworker w{"Chef", "chef.svg", {"BV_Clean", "BV_Careful"}, {"BV_Dirty"}};
    EXPECT_TRUE(BixrriculumRules::Fits(w, "BV_Clean"));
    EXPECT_FALSE(BixrriculumRules::Fits(w, "BV_Dirty"));
    EXPECT_FALSE(BixrriculumRules::Fits(w, "BV_clean"));  // exact text
    EXPECT_FALSE(BixrriculumRules::Fits(w, ""));

    // A dir of 1 claims that the adjective fits and 0 that it does not; a hit is when the claim
    // agrees with fits.
    struct Case {
        int dir;
        bool fits, hit;
    } cases[] = {{1, true, true}, {0, false, true}, {1, false, false}, {0, true, false}};
    for (const auto& c : cases) EXPECT_EQ(BixrriculumRules::IsHit(c.dir, c.fits), c.hit) << c.dir << c.fits;

    // This is the count DrawsFitting takes: going from 4 to 5 lowers its bound from 30 to 25.
    EXPECT_EQ(BixrriculumRules::NoHitAfter(4, true), 0);
    EXPECT_EQ(BixrriculumRules::NoHitAfter(4, false), 5);
}

// CardSeconds only applies a floor of 1.3, while HitSecondsAfterHit first takes off 0.0065 and
// then stops at 1: 1.003 would become 0.9965 and is raised to 1.
TEST(BixrriculumRules, TimesShrinkToTheirFloors) {
    EXPECT_FLOAT_EQ(BixrriculumRules::CardSeconds(7), 7);
    EXPECT_FLOAT_EQ(BixrriculumRules::CardSeconds(1.29f), 1.3f);
    EXPECT_FLOAT_EQ(BixrriculumRules::CardSeconds(-3), 1.3f);
    EXPECT_FLOAT_EQ(BixrriculumRules::HitSecondsAfterHit(1.9f), 1.9f - 0.0065f);
    EXPECT_FLOAT_EQ(BixrriculumRules::HitSecondsAfterHit(1.003f), 1.0f);
    EXPECT_FLOAT_EQ(BixrriculumRules::HitSecondsAfterHit(1.0f), 1.0f);
}

}  // namespace
}  // namespace bix
