// Start-up rules that need no engine: the step count, the game of the day, the leaving time and the
// seasonal periods.
#include <gtest/gtest.h>

#include "core/profile/Bix.h"
#include "core/profile/SeasonalDates.h"
#include "core/startup/GameOfTheDay.h"
#include "core/startup/OutTime.h"
#include "platform/core/Random.h"

namespace bix {
namespace {

// Twelve games with two in development leave 10, so the total is 10 + 19 + 12 = 41. With no games
// and no achievements the fixed twelve steps remain.
TEST(StartupRulesTest, StepCountIsPlayableGamesPlusLoadableAchievementsPlusTwelve) {
    std::vector<BixGame> games(12);
    games[3].inDev = games[7].inDev = true;
    EXPECT_EQ(Bix::CountInitStepsNo(games, 19), 10 + 19 + 12);
    EXPECT_EQ(Bix::CountInitStepsNo({}, 0), 12);
}

TEST(StartupRulesTest, GameOfTheDayDependsOnlyOnTheDate) {
    // Records the first number after seeding, seeds again, draws, and expects that same number. A
    // Draw that used up or reseeded the shared generator would change it.
    Random::InitState(42);
    uint64_t before = Random::Next();
    Random::InitState(42);
    int a = GameOfTheDay::Draw(20, 2026, 12, 27);
    EXPECT_EQ(Random::Next(), before) << "the shared generator must be left as it was";
    EXPECT_EQ(GameOfTheDay::Draw(20, 2026, 12, 27), a);
    std::set<int> days;
    for (int d = 1; d <= 28; ++d) {
        int pick = GameOfTheDay::Draw(20, 2027, 2, d);
        ASSERT_GE(pick, 0);
        ASSERT_LT(pick, 20);
        days.insert(pick);
    }
    EXPECT_GT(days.size(), 1u) << "every day of a month drew the same game";
    // With no games the pick is 0, which is not a valid index into the empty list.
    EXPECT_EQ(GameOfTheDay::Draw(0, 2026, 1, 1), 0);
    // The seed is the low half of the midnight tick count.
    EXPECT_EQ(GameOfTheDay::Seed(1, 1, 2), static_cast<uint32_t>(864'000'000'000 & 0xffffffff));
}

// The text uses a 12-hour clock, where 12 AM is midnight and 12 PM is noon. It stores whole
// seconds, so the 0.75 added before formatting is gone after the round trip.
TEST(StartupRulesTest, OutTimeTextRoundTrips) {
    struct Case {
        double utc;
        const char* text;
    } cases[] = {
        {0, "1/1/1970 12:00:00 AM"},
        {1798344309, "12/27/2026 4:05:09 AM"},
        {1798387509, "12/27/2026 4:05:09 PM"},
        {1798372800, "12/27/2026 12:00:00 PM"},
        {1798329600, "12/27/2026 12:00:00 AM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(OutTime::Format(c.utc + 0.75), c.text);
        auto back = OutTime::Parse(c.text);
        ASSERT_TRUE(back);
        EXPECT_DOUBLE_EQ(*back, c.utc);
    }
    // Parse is strict: it refuses month 13, 31 April, hour 0, an unknown half-day mark and
    // trailing text.
    for (const char* bad : {"", "garbage", "13/1/2026 1:00:00 AM", "4/31/2026 1:00:00 AM",
                            "1/1/2026 0:00:00 AM", "1/1/2026 1:00:00 XM", "1/1/2026 1:00:00 AM trailing"})
        EXPECT_FALSE(OutTime::Parse(bad)) << bad;
}

// The limit is passed only at 121 whole seconds: 120.9 still counts as short. A clock set back,
// here by 50 seconds, is not a long absence either.
TEST(StartupRulesTest, ResumeAfterMoreThan120SecondsIsALongAbsence) {
    double out = 1798387500;
    std::string stored = OutTime::Format(out);
    struct Case {
        double later;
        bool longAbsence;
    } cases[] = {{0, false},  {119.9, false}, {120, false}, {120.9, false},
                 {121, true}, {3600, true},   {-50, false}};
    for (const auto& c : cases) {
        auto away = OutTime::Away(stored, out + c.later);
        ASSERT_TRUE(away);
        EXPECT_EQ(OutTime::IsLongAbsence(*away), c.longAbsence) << c.later;
    }
    // Stored text that cannot be parsed gives no duration at all, so callers must check the result
    // before using it.
    EXPECT_FALSE(OutTime::Away("not a time", out));
}

// Both end days belong to the period. When the start falls later in the year than the end, as with
// 20 December to 6 January, the period runs through the new year. A start on 29 February moves to
// the 28th in 2027 but stays on the 29th in 2028, when the 28th is outside.
TEST(StartupRulesTest, SeasonalPeriodsWrapOverTheNewYear) {
    SeasonalDates xmas;
    xmas.mesInicio = 12, xmas.diaInicio = 20, xmas.mesFin = 1, xmas.diaFin = 6;
    SeasonalDates oneDay;
    oneDay.mesInicio = 3, oneDay.diaInicio = 1, oneDay.mesFin = 3, oneDay.diaFin = 1;
    SeasonalDates leap;
    leap.mesInicio = 2, leap.diaInicio = 29, leap.mesFin = 3, leap.diaFin = 2;
    struct Case {
        const SeasonalDates* p;
        int y, m, d;
        bool in;
    } cases[] = {
        {&xmas, 2026, 12, 31, true}, {&xmas, 2027, 1, 2, true},    {&xmas, 2027, 1, 10, false},
        {&xmas, 2026, 12, 20, true}, {&xmas, 2026, 12, 19, false}, {&xmas, 2027, 1, 6, true},
        {&oneDay, 2026, 3, 1, true}, {&oneDay, 2026, 3, 2, false}, {&oneDay, 2026, 2, 28, false},
        {&leap, 2027, 2, 28, true},  {&leap, 2028, 2, 28, false},  {&leap, 2028, 2, 29, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.p->Contains(c.y, c.m, c.d), c.in) << c.y << "-" << c.m << "-" << c.d;
}

}  // namespace
}  // namespace bix
