// Deadline text as the save stores it: kind bits, round trips to the tick, calendar moves.
#include <gtest/gtest.h>

#include "core/save/DeadlineText.h"

namespace bix {
namespace {

// Covers both ends of the range, zero and kMaxTicks, as well as a value whose last digits would be
// lost if it passed through a double.
TEST(DeadlineTextTest, RoundTripKeepsEveryTick) {
    const int64_t cases[] = {0, 1, DeadlineText::kUnixEpochTicks, 639'012'345'678'901'234,
                             DeadlineText::kMaxTicks};
    for (int64_t t : cases) {
        std::string text = DeadlineText::Format(t);
        auto back = DeadlineText::Parse(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(*back, t);
    }
}

TEST(DeadlineTextTest, UtcKindIsBit62AndIsClearedOnRead) {
    // Format adds the UTC bit to the ticks: 4611686018427387904 + 621355968000000000 =
    // 5233041986427387904 for the Unix epoch.
    EXPECT_EQ(DeadlineText::Format(0), std::to_string(int64_t{1} << 62));
    EXPECT_EQ(DeadlineText::Format(DeadlineText::kUnixEpochTicks), "5233041986427387904");
    struct Case {
        const char* text;
        std::optional<int64_t> ticks;
    } cases[] = {
        {"0", 0},                                                 // never set
        {"621355968000000000", DeadlineText::kUnixEpochTicks},    // moved without kind bits
        {"5233041986427387904", DeadlineText::kUnixEpochTicks},   // UTC kind
        {"-8602016068854775808", DeadlineText::kUnixEpochTicks},  // local kind
        {"-3990330050427387904", DeadlineText::kUnixEpochTicks},  // both kind bits
        {"+5", 5},
        {"", std::nullopt},
        {"12a", std::nullopt},
        {" 12", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"1.5", std::nullopt},
        {"-6", std::nullopt},                   // garbled: no kind bits, past the last moment
        {"3155378976000000000", std::nullopt},  // one tick past 9999-12-31
        {"4611686018427387903", std::nullopt},  // every tick bit set
    };
    // Parse masks off the top two bits and keeps the other 62 as ticks, so four spellings of the
    // epoch read alike. The range check comes after masking: "-6" becomes 2^62 - 6, which is
    // beyond kMaxTicks and so gives nullopt. The whole text must be a number, without spaces or a
    // fraction.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DeadlineText::Parse(c.text), c.ticks);
    }
}

TEST(DeadlineTextTest, UnixSecondsConvertBothWays) {
    EXPECT_EQ(DeadlineText::FromUnixSeconds(0), DeadlineText::kUnixEpochTicks);
    // One second is 10,000,000 ticks, so 1.5 seconds adds 15,000,000.
    EXPECT_EQ(DeadlineText::FromUnixSeconds(1.5), DeadlineText::kUnixEpochTicks + 15'000'000);
    EXPECT_DOUBLE_EQ(DeadlineText::ToUnixSeconds(DeadlineText::FromUnixSeconds(1'798'000'000)),
                     1'798'000'000);
    EXPECT_EQ(DeadlineText::FromUnixSeconds(-1e12), 0);  // clamped to the earliest moment
}

TEST(DeadlineTextTest, CalendarMoves) {
    // One hour is added to the leap day so that the checks below can tell whether AddYears keeps
    // the time of day.
    int64_t leapDay = DeadlineText::FromCivil(2028, 2, 29) + 3600 * DeadlineText::kTicksPerSecond;
    auto c = DeadlineText::ToCivil(DeadlineText::AddYears(leapDay, 1000));
    EXPECT_EQ(c.year, 3028);  // 3028 is a leap year
    EXPECT_EQ(c.day, 29);
    // 2029 has no 29 February, so the date falls back to the 28th instead of moving on to 1 March.
    c = DeadlineText::ToCivil(DeadlineText::AddYears(leapDay, 1));
    EXPECT_EQ(c.month, 2);
    EXPECT_EQ(c.day, 28);
    EXPECT_EQ(DeadlineText::AddYears(leapDay, 1) % DeadlineText::kTicksPerDay,
              3600 * DeadlineText::kTicksPerSecond);
    // Year 10500 is past the calendar's end, so the result stops at the last tick.
    EXPECT_EQ(DeadlineText::AddYears(DeadlineText::FromCivil(9500, 1, 1), 1000), DeadlineText::kMaxTicks);
    // Ten ticks less a million seconds would be negative; the result stops at 0.
    EXPECT_EQ(DeadlineText::AddSeconds(10, -1e6), 0);
    // Tick 0 is midnight on 1 January of year 1.
    EXPECT_EQ(DeadlineText::FromCivil(1, 1, 1), 0);
    EXPECT_EQ(DeadlineText::FromCivil(1970, 1, 1), DeadlineText::kUnixEpochTicks);
}

}  // namespace
}  // namespace bix
