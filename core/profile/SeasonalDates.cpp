#include "core/profile/SeasonalDates.h"

#include <algorithm>

namespace bix {
namespace {
bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}
int DaysIn(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}
// Day of the year; a day past the month's end (29 February in a common year) counts as its last day.
int DayOfYear(int year, int month, int day) {
    month = std::clamp(month, 1, 12);
    day = std::clamp(day, 1, DaysIn(year, month));
    int n = 0;
    for (int m = 1; m < month; ++m) n += DaysIn(year, m);
    return n + day;
}
}  // namespace

bool SeasonalDates::Contains(int year, int month, int day) const {
    bool wraps = mesFin < mesInicio || (mesFin == mesInicio && diaFin < diaInicio);
    int t = DayOfYear(year, month, day);
    int s = DayOfYear(year, mesInicio, diaInicio);
    int e = DayOfYear(year, mesFin, diaFin);
    return wraps ? (t >= s || t <= e) : (s <= t && t <= e);
}

}  // namespace bix
