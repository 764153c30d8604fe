// The food counter's rules: patience and clock by level, the next animal, the streak of offers, the
// clock label and the time bar's colour.
#include <gtest/gtest.h>

#include <set>

#include "minigames/foodbar/FoodBarRules.h"
#include "platform/core/Random.h"

namespace bix {
namespace {

// Patience is 6 - 0.1 per level and stops at 1.45: level 45 gives 1.5, level 46 would give 1.4 and
// is raised. Seconds per hit is 3.7 - 0.05 per level and stops at 2.25, reached at level 29.
// Seconds per error starts at 3.5 and grows by 0.05 per level with no ceiling in these cases, so
// level 80 costs 7.5.
TEST(FoodBarRulesTest, PatienceAndSecondsByLevel) {
    struct Case {
        int nivel;
        float patience, hit, error;
    } cases[] = {
        {0, 6.0f, 3.7f, 3.5f},    {1, 5.9f, 3.65f, 3.55f},  {10, 5.0f, 3.2f, 4.0f},
        {28, 3.2f, 2.3f, 4.9f},   {29, 3.1f, 2.25f, 4.95f}, {30, 3.0f, 2.25f, 5.0f},
        {45, 1.5f, 2.25f, 5.75f}, {46, 1.45f, 2.25f, 5.8f}, {80, 1.45f, 2.25f, 7.5f},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.nivel);
        EXPECT_NEAR(FoodBarRules::PatienceTime(c.nivel), c.patience, 1e-4);
        EXPECT_NEAR(FoodBarRules::SecondsPerHit(c.nivel), c.hit, 1e-4);
        EXPECT_NEAR(FoodBarRules::SecondsPerError(c.nivel), c.error, 1e-4);
    }
}

// The second draw is an index among the animals left once the previous one is taken out, so values
// at or above the previous index move up by one. With 3 animals and previous 1, a repeated draw of
// 1 falls back on that second draw: 0 stays 0 and 1 becomes 2. One redraw is therefore enough,
// with no loop until the animals differ.
TEST(FoodBarRulesTest, NextAnimalFromItsDraws) {
    struct Case {
        int count, previous, draw, other, expected;
    } cases[] = {
        {0, -1, 0, 0, -1},  // no animals
        {1, 0, 0, 0, 0},    // one animal always comes
        {3, -1, 2, 0, 2},   // first animal: the draw
        {3, 1, 2, 0, 2},    // a different draw stands
        {3, 1, 1, 0, 0},    // the same: among the others, below it
        {3, 1, 1, 1, 2},    // and above it
        {3, 2, 2, 1, 1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " " << c.previous << " " << c.draw << " " << c.other);
        EXPECT_EQ(FoodBarRules::NextAnimal(c.count, c.previous, c.draw, c.other), c.expected);
    }
}

// This form takes no draws from the caller, so the seed is what makes the run repeatable.
TEST(FoodBarRulesTest, NeverTheSameAnimalTwiceInARowAndEveryOneComes) {
    Random::InitState(11);
    int previous = -1;
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        int next = FoodBarRules::NextAnimal(3, previous);
        ASSERT_NE(next, previous);
        ASSERT_GE(next, 0);
        ASSERT_LT(next, 3);
        seen.insert(next);
        previous = next;
    }
    EXPECT_EQ(seen.size(), 3u);
    // With a single animal the no-repeat rule cannot hold, and the same one has to come back
    // instead of -1 or an endless search.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(FoodBarRules::NextAnimal(1, 0), 0);
}

// OfferLiked both decides and records: it changes the streak passed in, raising the counter of the
// kind it chose and clearing the other. The coin r asks for a liked food with 1 and a disliked one
// with 0, but four of a kind in a row overrule it. From {4, 0} even heads gives a disliked food
// and leaves {0, 1}.
TEST(FoodBarRulesTest, StreakOfOffers) {
    struct Case {
        const char* what;
        int r;
        FoodStreak before;
        bool liked;
        FoodStreak after;
    } cases[] = {
        {"heads, short liked run", 1, {2, 0}, true, {3, 0}},
        {"tails", 0, {2, 0}, false, {0, 1}},
        {"heads after four liked", 1, {4, 0}, false, {0, 1}},
        {"tails after four disliked", 0, {0, 4}, true, {1, 0}},
        {"heads after four disliked", 1, {0, 4}, true, {1, 0}},
        {"tails, short disliked run", 0, {0, 3}, false, {0, 4}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        FoodStreak s = c.before;
        EXPECT_EQ(FoodBarRules::OfferLiked(c.r, s), c.liked);
        EXPECT_EQ(s.hits_combo, c.after.hits_combo);
        EXPECT_EQ(s.errors_combo, c.after.errors_combo);
    }
}

TEST(FoodBarRulesTest, AtMostFourOfAKindInARowWhateverTheCoin) {
    // A coin stuck on one side is the worst case for the limit. With heads the offers go four
    // liked, one disliked, four liked again, because the single forced offer clears the liked
    // counter.
    for (int coin : {0, 1}) {
        FoodStreak s;
        int run = 0;
        bool last = false;
        for (int i = 0; i < 40; ++i) {
            bool liked = FoodBarRules::OfferLiked(coin, s);
            run = (i > 0 && liked == last) ? run + 1 : 1;
            last = liked;
            ASSERT_LE(run, FoodBarRules::kMaxInARow) << "coin " << coin << " offer " << i;
        }
    }
}

TEST(FoodBarRulesTest, ChosenFoodMatchesWhatTheAnimalLikes) {
    Random::InitState(3);
    const std::vector<int> liked = {0, 3};
    for (int i = 0; i < 200; ++i) {
        // A fresh streak on each pass keeps the four-in-a-row rule out of it, so the alternating
        // coin alone asks for each kind in turn.
        FoodStreak s;
        bool isLiked = false;
        int id = FoodBarRules::ChooseFood(i % 2, s, liked, 6, isLiked);
        ASSERT_GE(id, 0);
        ASSERT_LT(id, 6);
        EXPECT_EQ(FoodBarRules::Likes(liked, id), isLiked) << id;
    }
}

TEST(FoodBarRulesTest, AnimalThatLikesEverythingOrNothingGetsWhatThereIs) {
    struct Case {
        const char* what;
        std::vector<int> liked;
        int foods;
        // Here -2 means that the exact id is left open: it has to be a valid food, and the liked
        // flag is what gets compared.
        int expected;  // -1: nothing to offer
        bool isLiked;
    } cases[] = {
        {"likes every food", {0, 1}, 2, -2, true},
        {"likes nothing", {}, 2, -2, false},
        {"liked entries out of range only", {5, -1}, 2, -2, false},
        {"no foods", {0}, 0, -1, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int r : {0, 1}) {
            // By the streak rule both passes ask for a liked food: tails because four disliked in
            // a row overrule the coin, heads because the coin itself says so. An animal that likes
            // nothing then has to get a disliked food instead of no food.
            FoodStreak s{0, r == 0 ? 4 : 0};  // both ways of asking for the missing kind
            // The flag starts as the opposite of the expected answer, so a ChooseFood that forgets
            // to write it fails.
            bool isLiked = !c.isLiked;
            int id = FoodBarRules::ChooseFood(r, s, c.liked, c.foods, isLiked);
            // With no foods there is no id to look up, so the liked flag is not compared either.
            if (c.expected == -1) {
                EXPECT_EQ(id, -1);
                continue;
            }
            ASSERT_GE(id, 0);
            ASSERT_LT(id, c.foods);
            EXPECT_EQ(isLiked, c.isLiked);
            EXPECT_EQ(FoodBarRules::Likes(c.liked, id), c.isLiked);
        }
    }
}

// Seconds are rounded up before they are split, so the label reads 00:00 only once the time is
// really over: 0.2 shows 00:01 and 125.5 becomes 126, or 02:06. Time below zero also shows 00:00.
TEST(FoodBarRulesTest, ClockLabel) {
    struct Case {
        float left;
        const char* text;
    } cases[] = {
        {75, "01:15"},   {59.2f, "01:00"}, {60, "01:00"},    {59, "00:59"},     {9.01f, "00:10"},
        {0.2f, "00:01"}, {0, "00:00"},     {-0.5f, "00:00"}, {125.5f, "02:06"},
    };
    for (auto& c : cases) EXPECT_EQ(FoodBarRules::ClockText(c.left), c.text) << c.left;
}

// Two blends meet at yellow: red to yellow from 0.25 to 0.4, and yellow to green from 0.4 to 0.9.
// At 0.41 the second one is 0.01 / 0.5 = 0.02 along, so red has dropped to 0.98. Outside 0.25 to
// 0.9 the end colours hold.
TEST(FoodBarRulesTest, BarColourRamp) {
    const Color green(0, 1, 0, 1), yellow(1, 1, 0, 1), red(1, 0, 0, 1);
    // The current colour shares neither its grey nor its alpha with the ramp colours, so the
    // result shows which channels were replaced and which were kept.
    const Color current(0.5f, 0.5f, 0.5f, 0.7f);
    struct Case {
        float p;
        Color expected;
    } cases[] = {
        {1.2f, green},
        {0.9f, green},
        {0.65f, {0.5f, 1, 0, 1}},
        {0.4f, yellow},
        {0.325f, {1, 0.5f, 0, 1}},
        {0.41f, {0.98f, 1, 0, 1}},
        {0.25f, red},
        {0.1f, red},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.p);
        Color got = FoodBarRules::BarColor(c.p, current, green, yellow, red);
        EXPECT_NEAR(got.r, c.expected.r, 1e-4);
        EXPECT_NEAR(got.g, c.expected.g, 1e-4);
        EXPECT_NEAR(got.b, c.expected.b, 1e-4);
        EXPECT_FLOAT_EQ(got.a, 0.7f);  // the ramp leaves alpha alone
    }
}

}  // namespace
}  // namespace bix
