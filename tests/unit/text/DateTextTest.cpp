/*
 * Checks the conversion between epoch seconds, tick counts and date text in month/day/year form.
 * The first test sends each moment to text and back, the second lists which texts the general and
 * the twelve-hour parser accept, and the last one covers ticks. Each test is a pure comparison
 * without shared state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/text/DateText.h"

namespace bix {
namespace {

TEST(DateText, GeneralFormOfTheCulture) {
    struct Case {
        double epoch;
        const char* text;
    };
    // Subtracting the remainder of 86400 gives midnight of that day, and 13:05:09 is then added by
    // hand.
    const Case cases[] = {
        {0, "1/1/1970 12:00:00 AM"},
        {637'000'000 - 637'000'000 % 86400 + 13 * 3600 + 5 * 60 + 9, "3/9/1990 1:05:09 PM"},
        {951'782'400 + 43200, "2/29/2000 12:00:00 PM"},  // leap day, noon
        {1'700'000'000.9, "11/14/2023 10:13:20 PM"},     // fractions are dropped
        {-1, "12/31/1969 11:59:59 PM"},
    };
    // The text holds whole seconds, so the way back gives the floor of the moment and not its
    // fraction.
    for (const auto& c : cases) {
        EXPECT_EQ(DateText::FormatGeneral(c.epoch), c.text) << c.epoch;
        EXPECT_EQ(DateText::ParseGeneral(c.text), std::floor(c.epoch)) << c.text;
    }
}

// Each text the twelve-hour parser takes is also taken by the general one, but not the other way
// round.
TEST(DateText, ParsesOrSaysNo) {
    struct Case {
        const char* text;
        bool general, twelveHour;
    };
    const Case cases[] = {
        {"3/7/1990 12:00:00 AM", true, true},
        {"03/07/1990 01:05:09 PM", true, true},
        {"3/7/1990 1:05:09 PM", true, false},  // the exact form wants two-digit hours
        {"3/7/1990 13:05:09", true, false},
        {"3/7/1990", true, false},
        {"3/7/1990 13:05:09 PM", false, false},
        {"2/30/2020 12:00:00 AM", false, false},
        {"2/29/2021 12:00:00 AM", false, false},
        {"13/1/2020 12:00:00 AM", false, false},
        {"3/7/90 12:00:00 AM", false, false},
        {"3/7/1990 12:00:00 AMX", false, false},
        {"3/7/1990 12:60:00 AM", false, false},
        {"", false, false},
        {"1990-03-07", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateText::ParseGeneral(c.text).has_value(), c.general) << c.text;
        EXPECT_EQ(DateText::ParseTwelveHour(c.text).has_value(), c.twelveHour) << c.text;
    }
    // 12 AM is hour 0 and 12 PM is hour 12.
    EXPECT_EQ(DateText::ParseTwelveHour("3/7/1990 12:00:00 AM"), DateText::ParseGeneral("3/7/1990 00:00:00"));
    EXPECT_EQ(*DateText::ParseGeneral("3/7/1990 12:30:00 PM") - *DateText::ParseGeneral("3/7/1990"),
              12 * 3600 + 1800);
}

// A second is 10,000,000 ticks, so 1.5 s adds 15,000,000 to the count at the epoch. The fraction
// .25 is exact in binary, which allows the plain equality.
TEST(DateText, TicksRoundTrip) {
    EXPECT_EQ(DateText::TicksFromEpoch(0), 621'355'968'000'000'000);
    EXPECT_EQ(DateText::EpochFromTicks(621'355'968'000'000'000), 0.0);
    EXPECT_EQ(DateText::TicksFromEpoch(1.5), 621'355'968'015'000'000);
    EXPECT_EQ(DateText::TicksFromEpoch(-1e12), 0) << "before year 1 clamps to the earliest moment";
    EXPECT_EQ(DateText::EpochFromTicks(DateText::TicksFromEpoch(1'700'000'000.25)), 1'700'000'000.25);
}

}  // namespace
}  // namespace bix
