#include <gtest/gtest.h>

#include "localservice/EventSchedule.h"

namespace bix::localservice {
namespace {

TEST(EventRules, StarsCountAgainstTheThresholds) {
    const int64_t r[4] = {0, 10, 20, 30};
    struct Case {
        int64_t aciertos;
        int stars;
    };
    // Reaching r2 or r3 exactly stays in the lower tier; reaching r4 is four stars.
    const Case cases[] = {{0, 0},  {1, 1},  {10, 1}, {11, 2}, {20, 2},
                          {21, 3}, {29, 3}, {30, 4}, {45, 4}, {-3, 0}};
    for (const auto& c : cases) EXPECT_EQ(EventSchedule::Stars(c.aciertos, r), c.stars) << c.aciertos;
}

TEST(EventRules, PrizeByPositionOrStars) {
    const int64_t p[4] = {10, 20, 40, 100}, exp[4] = {1, 2, 4, 8};
    struct Case {
        int64_t tipo, result, exp, zanuis, obj;
    };
    const Case cases[] = {
        // Tournament: the tier of the position, the object only for the winner.
        {1, 1, 8, 100, 3},
        {1, 5, 8, 100, 0},
        {1, 6, 4, 40, 0},
        {1, 10, 4, 40, 0},
        {1, 11, 2, 20, 0},
        {1, 20, 2, 20, 0},
        {1, 21, 1, 10, 0},
        {1, 50, 1, 10, 0},
        {1, 51, 0, 0, 0},
        {1, 0, 0, 0, 0},
        // Challenge: every tier up to its stars.
        {0, 0, 0, 0, 0},
        {0, 1, 1, 10, 0},
        {0, 2, 3, 30, 0},
        {0, 3, 7, 70, 0},
        {0, 4, 15, 170, 0},
        {0, 9, 15, 170, 0},
    };
    for (const auto& c : cases) {
        auto prize = EventSchedule::PrizeFor(c.tipo, c.result, p, exp, 3);
        EXPECT_EQ(prize.exp, c.exp) << c.tipo << " " << c.result;
        EXPECT_EQ(prize.zanuis, c.zanuis) << c.tipo << " " << c.result;
        EXPECT_EQ(prize.obj, c.obj) << c.tipo << " " << c.result;
    }
    // No object on offer: the winner gets none.
    EXPECT_EQ(EventSchedule::PrizeFor(1, 1, p, exp, -1).obj, 0);
}

}  // namespace
}  // namespace bix::localservice
