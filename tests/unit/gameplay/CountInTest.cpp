#include <gtest/gtest.h>

#include "game/gameplay/GO321.h"

namespace bix {
namespace {

TEST(CountInTest, StepsAfterEachDrop) {
    struct Case {
        int countdown;
        CountStep step;
    } cases[] = {
        {2, {"2", 1.0f, false}}, {1, {"1", 1.0f, false}}, {0, {"BIX", 0.5f, false}},
        {-1, {"", 0, true}},     {-2, {"", 0, true}},  // a count started again without a reset goes straight
                                                       // to the game
    };
    for (auto& c : cases) EXPECT_EQ(GO321::Step(c.countdown), c.step) << c.countdown;
}

}  // namespace
}  // namespace bix
