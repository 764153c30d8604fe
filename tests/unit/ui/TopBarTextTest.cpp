// The top bar's countdown texts and fill widths.
#include <gtest/gtest.h>

#include <cmath>

#include "core/ui/TopBarText.h"

namespace bix {
namespace {

// Checks the texts and widths worked out from plain numbers by three independent calls, with
// nothing kept between them. Shield and NextLife round part seconds up and split the time into
// units, while NextLife also yields a fill and a flash flag, and ExpFill scales a width. Shield
// shows the two largest units and drops the rest, so 3725 s, which is 1h 2m 5s, reads "1h 2m".
// From 731 hours on it gives a word in the player's language, with English for a language it has
// no word for.
TEST(TopBarText, ShieldTable) {
    struct Case {
        double seconds;
        const char* language;
        const char* text;
    } cases[] = {
        {3725, "English", "1h 2m"},
        {65, "English", "1m 5s"},
        {9, "English", "9s"},
        {8.2, "English", "9s"},
        {60, "English", "1m 0s"},
        {3600, "English", "1h 0m"},
        {730 * 3600.0 + 3599, "English", "730h 59m"},
        {731 * 3600.0, "English", "Unlimited"},
        {731 * 3600.0, "Spanish", "Ilimitadas"},
        {731 * 3600.0, "Polski", "Unlimited"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(TopBarText::Shield(c.seconds, c.language), c.text);
    }
}

TEST(TopBarText, NextLifeTable) {
    // Out of a 1800 s recharge.
    struct Case {
        double left;
        const char* text;
        // Moves by whole minutes left, not by seconds: 725 s holds 12 full minutes, so the fill is
        // 1 - 720 / 1800 = 0.6. Under a minute it is already full.
        float fill;
        bool flash;
    } cases[] = {
        {1800, "30m0s", 0.0f, true},  // a recharge just started
        {1795, "29m55s", 1 - 29 * 60 / 1800.0f, false},
        {725, "12m5s", 0.6f, false},
        {65, "1m5s", 1 - 60 / 1800.0f, false},
        {45, "45s", 1.0f, false},
        {0.4, "1s", 1.0f, false},  // a part second still shows as one
        {0, "0s", 1.0f, false},
        {-3, "0s", 1.0f, false},      // never a negative time
        {9000, "30m0s", 0.0f, true},  // never more than one recharge
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        // The time left is held between 0 and the recharge time first, which is why 9000 gives the
        // same result as 1800, flash included.
        LivesCountdown v = TopBarText::NextLife(c.left, 1800);
        EXPECT_EQ(v.text, c.text);
        EXPECT_NEAR(v.fill, c.fill, 1e-5);
        EXPECT_EQ(v.flash, c.flash);
    }
}

// The limit comes from the second argument, not from a fixed 1800. Rounding up turns 1199.5 into
// 1200, so the full "20m0s" stays until a whole second has passed.
TEST(TopBarText, NextLifeFollowsTheRechargeTime) {
    EXPECT_EQ(TopBarText::NextLife(1200, 1200).text, "20m0s");
    EXPECT_EQ(TopBarText::NextLife(1199.5, 1200).text, "20m0s");
    EXPECT_EQ(TopBarText::NextLife(1199, 1200).text, "19m59s");
    EXPECT_EQ(TopBarText::NextLife(100, 1200).text, "1m40s");
}

// The width is 2 * used / needed, held to 2: 7 of 10 gives 1.4 and 15 of 10 gives 2. With nothing
// needed there is no division to make: some experience fills the bar and none leaves it empty.
TEST(TopBarText, ExpFillTable) {
    struct Case {
        int used, needed;
        float w;
    } cases[] = {{0, 0, 0}, {7, 10, 1.4f}, {10, 10, 2}, {15, 10, 2}, {5, 0, 2}, {0, 50, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.used) + "/" + std::to_string(c.needed));
        EXPECT_NEAR(TopBarText::ExpFill(2.0f, c.used, c.needed), c.w, 1e-5);
    }
}

}  // namespace
}  // namespace bix
