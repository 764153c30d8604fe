// The --clock option's moments: epoch seconds and UTC dates, and everything refused.
#include <gtest/gtest.h>

#include "platform/app/StartClock.h"

namespace bix::test {
namespace {

struct Case {
    const char* text;
    std::optional<double> expected;
};

TEST(StartClockTest, ReadsEpochSecondsAndUtcDates) {
    const Case cases[] = {
        {"0", 0.0},
        {"1781179200", 1781179200.0},
        {"2026-06-11", 1781136000.0},            // midnight UTC
        {"2026-06-11T12:00:00Z", 1781179200.0},  // same day, noon
        {"2026-06-11T12:00:00", 1781179200.0},   // the Z may be left out: always UTC
        {"2028-02-29T00:00:00Z", 1835395200.0},  // a leap day in a leap year
        {"2026-12-31T23:59:59Z", 1798761599.0},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseStartClock(c.text), c.expected) << c.text;
}

TEST(StartClockTest, RefusesWhatIsNotAMoment) {
    const char* refused[] = {
        "",
        "now",
        "-5",
        "12abc",
        "2026-6-11",
        "2026-06-11T12:00",
        "2026-13-01",
        "2026-00-10",
        "2026-04-31",
        "2027-02-29",  // no 29 February in a common year
        "2026-06-11T24:00:00Z",
        "2026-06-11 12:00:00",
        "1969-12-31T23:59:59Z",
        "2026-06-11T12:00:00ZZ",
    };
    for (const char* text : refused) EXPECT_EQ(ParseStartClock(text), std::nullopt) << text;
}

}  // namespace
}  // namespace bix::test
