// Difficulty tables, wishes, the carrot check and the seat draw of the drinks bar.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "minigames/drinkbix/DrinkBixRules.h"
#include "platform/core/Random.h"

namespace bix {
namespace {

// From level 3 to 29 the listed values equal (level + 1) / 3 + 2, so level 28 gives 9 + 2 = 11.
// Level 30 then leaps to 29 customers, one below the level, and a negative level counts as 0.
TEST(DrinkBixRulesTest, CustomersAtOnceByLevel) {
    struct Case {
        int nivel, customers;
    } cases[] = {{0, 1},   {1, 2},   {2, 2},   {3, 3},   {4, 3},   {5, 4},   {7, 4},  {8, 5},  {10, 5},
                 {11, 6},  {13, 6},  {14, 7},  {16, 7},  {17, 8},  {19, 8},  {20, 9}, {22, 9}, {23, 10},
                 {25, 10}, {26, 11}, {28, 11}, {29, 12}, {30, 29}, {31, 30}, {-1, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(DrinkBixRules::MaxCustomers(c.nivel), c.customers) << "level " << c.nivel;
}

// Arrival time starts at 4 and drops 0.15 a level until it stops at 1.25: level 10 gives 4 - 9 *
// 0.15 = 2.65, and level 20 would give 1.15 but is held. From level 8 the multiplier goes down
// from 0.95 by 0.05 a level, and stops at 0.35.
TEST(DrinkBixRulesTest, ArrivalsRowAndMultiplierByLevel) {
    struct Case {
        int nivel;
        float arrival;
        bool changed;
        int hits;
        float error;
        float multiplierFromOne;
    } cases[] = {
        {0, 1.25f, false, 4, 0.35f, 1},      {1, 4, true, 6, 0.35f, 1},
        {2, 3.85f, true, 9, 0.41f, 1},       {5, 3.4f, true, 12, 0.5f, 1},
        {7, 3.1f, true, 15, 0.56f, 1},       {8, 2.95f, true, 16, 0.59f, 0.95f},
        {10, 2.65f, true, 18, 0.65f, 0.85f}, {19, 1.3f, true, 29, 0.92f, 0.4f},
        {20, 1.25f, true, 30, 0.95f, 0.35f}, {21, 1.25f, true, 32, 0.98f, 0.35f},
        {40, 1.25f, true, 54, 1.55f, 0.35f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nivel);
        EXPECT_NEAR(DrinkBixRules::NewCustomerTime(c.nivel), c.arrival, 1e-5);
        DrinkRow r = DrinkBixRules::Row(c.nivel);
        EXPECT_EQ(r.changed, c.changed);
        // Level 0 changes nothing, so its hits and error time in the table are not compared.
        if (c.changed) {
            EXPECT_EQ(r.hits, c.hits);
            EXPECT_NEAR(r.errorSeconds, c.error, 1e-5);
        }
        EXPECT_NEAR(DrinkBixRules::Multiplier(c.nivel, 1), c.multiplierFromOne, 1e-5);
    }
    // Below level 8 the multiplier keeps whatever value it has.
    EXPECT_FLOAT_EQ(DrinkBixRules::Multiplier(7, 0.6f), 0.6f);
    // From level 8 on the value depends on the level alone, and the one passed in is ignored.
    EXPECT_FLOAT_EQ(DrinkBixRules::Multiplier(8, 0.6f), 0.95f);
}

// Rolls on both sides of each bound: a cup roll of 49 is still small and 50 is big, while the
// carrots change at exactly 50 and 70.
TEST(DrinkBixRulesTest, CupAndCarrotWishesAtTheirBoundaries) {
    const CupWish small{0, 2.7f, 4.45f, 1.5f}, big{1, 4.9f, 6.92f, 3};
    for (int roll : {0, 49}) EXPECT_EQ(DrinkBixRules::Cup(roll), small) << roll;
    for (int roll : {50, 99}) EXPECT_EQ(DrinkBixRules::Cup(roll), big) << roll;

    struct Case {
        float roll;
        int carrots;
    } cases[] = {{0, 2}, {49.99f, 2}, {50, 3}, {69.99f, 3}, {70, 4}, {100, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(DrinkBixRules::CarrotsWanted(c.roll), c.carrots) << c.roll;
        // More carrots give more time, one second each on top of five: 3 carrots give 8.
        EXPECT_FLOAT_EQ(DrinkBixRules::NumberTime(c.carrots), c.carrots + 5.0f);
    }
}

// Only the exact number is served. One carrot too many is a verdict of its own and not a late
// success.
TEST(DrinkBixRulesTest, CarrotVerdict) {
    struct Case {
        int given, wanted;
        CarrotVerdict v;
    } cases[] = {{0, 2, CarrotVerdict::Waiting}, {1, 2, CarrotVerdict::Waiting},
                 {2, 2, CarrotVerdict::Served},  {3, 2, CarrotVerdict::TooMany},
                 {4, 4, CarrotVerdict::Served},  {5, 4, CarrotVerdict::TooMany}};
    for (const auto& c : cases)
        EXPECT_EQ(DrinkBixRules::Carrots(c.given, c.wanted), c.v) << c.given << "/" << c.wanted;
}

TEST(DrinkBixRulesTest, SeatDrawTakesOnlyHiddenSeatsAndEndsOnAFullBar) {
    // The fixed seed makes the draws repeatable. With 400 draws over two free seats, a seat that
    // is missing from the set means the draw cannot reach it.
    Random::InitState(3);
    const std::vector<bool> shown = {true, false, true, false, true, true};
    std::set<int> picked;
    for (int i = 0; i < 400; ++i) picked.insert(DrinkBixRules::PickSeat(shown));
    EXPECT_EQ(picked, (std::set<int>{1, 3}));  // both free seats come, never a taken one

    // -1 means that there is no free seat, and a bar without seats gives the same answer. Callers
    // must check for it before using the result as an index.
    EXPECT_EQ(DrinkBixRules::PickSeat({true, true, true}), -1);
    EXPECT_EQ(DrinkBixRules::PickSeat({}), -1);
    EXPECT_EQ(DrinkBixRules::PickSeat({false}), 0);
}

// Thirty rolls against four colours must reach all three others, so the draw may neither return
// the first colour nor leave one out.
TEST(DrinkBixRulesTest, SecondColourDiffersWheneverItCan) {
    for (std::size_t first = 0; first < 4; ++first) {
        std::set<std::size_t> seen;
        for (int roll = 0; roll < 30; ++roll) {
            std::size_t other = DrinkBixRules::OtherColour(first, 4, roll);
            EXPECT_NE(other, first);
            EXPECT_LT(other, 4u);
            seen.insert(other);
        }
        EXPECT_EQ(seen.size(), 3u);
    }
    EXPECT_EQ(DrinkBixRules::OtherColour(0, 1, 5), 0u);  // one colour: both sides share it
}

}  // namespace
}  // namespace bix
