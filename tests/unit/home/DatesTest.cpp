// The scene buttons' keys, dated objects, the countdown label and the seasonal periods, across a year
// end and 29 February.
#include <gtest/gtest.h>

#include <ctime>

#include "core/profile/SeasonalDates.h"
#include "core/profile/SeasonalEvents.h"
#include "core/startup/SceneNames.h"
#include "home/dates/NDateTime.h"
#include "home/dates/SceneButtons.h"

namespace bix {
namespace {

// Local midnight plus hours, built independently of NDateTime.
double Local(int y, int mo, int d, int h = 0, int min = 0, int s = 0) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so December 2026 becomes 126 and 11.
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = min;
    t.tm_sec = s;
    // A negative value makes mktime work out whether summer time applies on that date; a fixed 0
    // could shift summer hours by one.
    t.tm_isdst = -1;
    return static_cast<double>(std::mktime(&t));
}

// Takes the month before the day, the reverse of NDateTime's braces. There is no year, so an end
// that comes before the start in the calendar runs over the year end.
SeasonalDates Period(const char* name, int m0, int d0, int m1, int d1) {
    SeasonalDates p;
    p.nombre = name;
    p.mesInicio = m0;
    p.diaInicio = d0;
    p.mesFin = m1;
    p.diaFin = d1;
    return p;
}

TEST(DatesTest, GoToAndChangeSceneKeys) {
    struct Case {
        bool exit;
        int scene, menuGoTo;
    } cases[] = {{true, kEventGameScene, 4},
                 {true, kGameScene, 3},
                 {false, kEventGameScene, 2},
                 {false, kGameScene, 2}};
    // The scene makes a difference only when leaving: both rows without exit give 2.
    for (const auto& c : cases) EXPECT_EQ(SceneButtonRules::GoToMenuGoTo(c.exit, c.scene), c.menuGoTo);
    EXPECT_EQ(SceneButtonRules::GoToScene(true), kTutorialMenuScene);
    EXPECT_EQ(SceneButtonRules::GoToScene(false), kMenuScene);
    struct Page {
        int id, menu;
    } pages[] = {{-3, 2}, {-1, 2}, {0, 0}, {4, 4}};
    // Both negative ids lead to menu 2, while 0 and 4 are passed through as they are.
    for (const auto& p : pages) EXPECT_EQ(SceneButtonRules::ChangeSceneMenu(p.id), p.menu) << p.id;
    EXPECT_EQ(SceneButtonRules::ChangeSceneTarget(true), kMenuScene);
    EXPECT_EQ(SceneButtonRules::ChangeSceneTarget(false), kTutorialMenuScene);
}

TEST(DatesTest, DateTimeIsLocalHourAndLeapDayNeverFails) {
    struct Case {
        NDateTime d;
        double expected;
    } cases[] = {
        {{31, 12, 2026, 23}, Local(2026, 12, 31, 23)},
        {{1, 1, 2027, 0}, Local(2027, 1, 1, 0)},
        {{29, 2, 2028, 12}, Local(2028, 2, 29, 12)},
        {{29, 2, 2027, 12}, Local(2027, 2, 28, 12)},  // common year: its last February day
        {{31, 4, 2027, 5}, Local(2027, 4, 30, 5)},
    };
    // The braces read day, month, year, hour. A day the month lacks falls back to the month's last
    // one, so 31 April becomes the 30th instead of rolling over into May.
    for (const auto& c : cases) EXPECT_EQ(c.d.dt(), c.expected) << c.d.Stamp();
}

TEST(DatesTest, StampsAreInvariantAndRoundTrip) {
    NDateTime d{6, 1, 2027, 9};
    EXPECT_EQ(d.Stamp(), "2027-01-06T09:00");
    auto back = NDateTime::FromStamp("2028-02-29T18:00");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->year, 2028);
    EXPECT_EQ(back->month, 2);
    EXPECT_EQ(back->day, 29);
    EXPECT_EQ(back->hour, 18);
    // Hour 24 and a trailing character are refused as well, so the whole text has to match the
    // form.
    for (const char* bad :
         {"", "06/01/2027 09:00", "2027-13-01T00:00", "2027-01-06T24:00", "2027-01-06T09:00x"})
        EXPECT_FALSE(NDateTime::FromStamp(bad)) << bad;
}

TEST(DatesTest, TimeDestroyWindowAcrossYearEnd) {
    // Both ends belong to the window. The end hour 23 means 23:00:00 exactly, not the whole hour,
    // so one second later is already outside.
    NDateTime start{20, 12, 2026, 0}, end{6, 1, 2027, 23};
    struct Case {
        double now;
        bool keeps;
    } cases[] = {
        {Local(2026, 12, 20, 0), true},  // exactly at the start
        {Local(2026, 12, 19, 23, 59, 59), false},
        {Local(2026, 12, 31, 23, 30), true},
        {Local(2027, 1, 6, 23), true},  // exactly at the end
        {Local(2027, 1, 6, 23, 0, 1), false},
        {Local(2027, 1, 10, 12), false},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeDestroy::Keeps(c.now, start, end), c.keeps) << c.now;
    // A 29 February end in a common year still makes a window, up to 28 February.
    NDateTime leapStart{1, 2, 2027, 0}, leapEnd{29, 2, 2027, 0};
    // The end date becomes 28 February at 0:00, so this time falls exactly on the end and still
    // counts.
    EXPECT_TRUE(TimeDestroy::Keeps(Local(2027, 2, 28, 0), leapStart, leapEnd));
    EXPECT_FALSE(TimeDestroy::Keeps(Local(2027, 3, 1, 0), leapStart, leapEnd));
}

TEST(DatesTest, CountdownLabel) {
    struct Case {
        double left;
        const char* text;
        int h, m, s;
    } cases[] = {
        {89, "1m 29s", 0, 1, 29},   // 90 s, after its first step
        {7299, "2h 1m", 2, 1, 39},  // 7,300 s after its first step
        {59.7, "59s", 0, 0, 59},
        {3600, "1h 0m", 1, 0, 0},
    };
    for (const auto& c : cases) {
        // Starting from -1 exposes an output that Text leaves unwritten, since 0 is a valid
        // result.
        int h = -1, m = -1, s = -1;
        // The label shows the two largest units while h, m and s keep the rest: 7,299 s is 2 x
        // 3,600 + 1 x 60 + 39, shown as "2h 1m" with s = 39.
        EXPECT_EQ(TimeHype::Text(c.left, &h, &m, &s), c.text) << c.left;
        EXPECT_EQ(h, c.h);
        EXPECT_EQ(m, c.m);
        EXPECT_EQ(s, c.s);
    }
    // Half a second left, less a one-second step, gives -0.5: a count that jumps past zero must
    // end just like one that lands on it.
    EXPECT_EQ(TimeHype::Text(0.5 - 1), "RESTART!");
    EXPECT_EQ(TimeHype::Text(0), "RESTART!");
}

TEST(DatesTest, SeasonalPeriodsAcrossYearEndAndLeapDay) {
    SeasonalDates xmas = Period("Navidad", 12, 20, 1, 6);
    SeasonalDates oneDay = Period("Uno", 3, 1, 3, 1);
    SeasonalDates leap = Period("Bisiesto", 2, 29, 3, 2);
    struct Case {
        // A reference, so the periods above must outlive the table.
        const SeasonalDates& p;
        int y, m, d;
        bool in;
    } cases[] = {
        {xmas, 2026, 12, 31, true},  {xmas, 2027, 1, 2, true},     {xmas, 2027, 1, 10, false},
        {xmas, 2026, 12, 19, false}, {xmas, 2026, 12, 20, true},   {xmas, 2027, 1, 6, true},
        {oneDay, 2027, 3, 1, true},  {oneDay, 2027, 2, 28, false}, {oneDay, 2027, 3, 2, false},
        {oneDay, 2028, 3, 1, true},  {oneDay, 2028, 2, 29, false}, {leap, 2028, 2, 29, true},
        {leap, 2028, 2, 28, false},  {leap, 2027, 2, 28, true},    {leap, 2027, 3, 2, true},
        {leap, 2027, 3, 3, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.p.Contains(c.y, c.m, c.d), c.in) << c.p.nombre << " " << c.y << "-" << c.m << "-" << c.d;
    // The order matters: 25 December lies in both Navidad and Invierno, and Navidad comes first in
    // the list.
    SeasonalEvents events({oneDay, xmas, Period("Invierno", 12, 1, 2, 28)});
    EXPECT_EQ(events.EventOn(2026, 12, 25)->nombre, "Navidad");  // the first that holds wins
    // February is reached only because Invierno, which starts in December, wraps into the next
    // year.
    EXPECT_EQ(events.EventOn(2027, 2, 10)->nombre, "Invierno");
    EXPECT_EQ(events.EventOn(2027, 6, 1), nullptr);
    // A null event, which is what EventOn gives when nothing holds, is accepted and counts as
    // outside the dates.
    EXPECT_FALSE(SeasonalEvents::DentroFechas(nullptr));
}

}  // namespace
}  // namespace bix
