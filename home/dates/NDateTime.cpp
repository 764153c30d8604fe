/*
 * Turns dates entered in scene data into epoch seconds and uses them to decide whether an object
 * stays. TimeDestroy and TimeHype both test the wall clock with Keeps in Start and destroy their
 * object outside the range. TimeHype does not read the clock again after that: it counts its own
 * seconds_left down, one per Step, and each Step schedules the next while time remains.
 */
#include "home/dates/NDateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Label.h"

namespace bix {
namespace {
bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}
int DaysIn(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}
}  // namespace

double NDateTime::dt() const {
    // The month is clamped first because DaysIn uses it as an index. 30 February 2026 then becomes
    // day 28.
    const int m = std::clamp(month, 1, 12);
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = m - 1;
    t.tm_mday = std::clamp(day, 1, DaysIn(year, m));
    t.tm_hour = std::clamp(hour, 0, 23);
    t.tm_isdst = -1;  // the local rule of that day, summer time or not
    return static_cast<double>(std::mktime(&t));
}

std::string NDateTime::Stamp() const {
    char buf[32];
    // Writes the fields as entered, without dt's clamping.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:00", year, month, day, hour);
    return buf;
}

std::optional<NDateTime> NDateTime::FromStamp(const std::string& stamp) {
    NDateTime d;
    int n = 0;
    // %n is not counted in sscanf's result and is reached only after ":00" has matched. It holds
    // the number of characters read, so comparing it with the size refuses both a missing ending
    // and trailing text.
    if (std::sscanf(stamp.c_str(), "%4d-%2d-%2dT%2d:00%n", &d.year, &d.month, &d.day, &d.hour, &n) != 4 ||
        n != static_cast<int>(stamp.size()))
        return std::nullopt;
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31 || d.hour < 0 || d.hour > 23)
        return std::nullopt;
    return d;
}

bool TimeDestroy::Keeps(double now, const NDateTime& start, const NDateTime& end) {
    return now >= start.dt() && now <= end.dt();
}

void TimeDestroy::Start() {
    if (!Keeps(Time::WallNow(), startTime, endTime)) World::Get().Destroy(gameObject());
}

const MethodTable& TimeHype::Methods() const {
    static const auto table = MethodTable::Of<TimeHype>({{"Step", &TimeHype::Step}});
    return table;
}

std::string TimeHype::Text(double x, int* h, int* m, int* s) {
    // At zero or below, h, m and s are left as they were.
    if (x <= 0) return "RESTART!";
    const long total = static_cast<long>(std::floor(x));
    // 3725 seconds give mins 62, hh 1, mm 2 and ss 5, shown as "1h 2m".
    const long mins = static_cast<long>(std::floor(x / 60));
    const long hh = mins / 60, mm = mins - 60 * hh, ss = total - 60 * mins;
    if (h) *h = static_cast<int>(hh);
    if (m) *m = static_cast<int>(mm);
    if (s) *s = static_cast<int>(ss);
    if (hh >= 1) return std::to_string(hh) + "h " + std::to_string(mm) + "m";
    if (mm >= 1) return std::to_string(mm) + "m " + std::to_string(ss) + "s";
    return std::to_string(ss) + "s";
}

void TimeHype::Start() {
    const double now = Time::WallNow();
    if (!TimeDestroy::Keeps(now, BeginDate, HypeDate)) {
        World::Get().Destroy(gameObject());
        return;
    }
    seconds_left = static_cast<float>(HypeDate.dt() - now);
    Step();
}

void TimeHype::Step() {
    seconds_left -= 1;
    const std::string text = Text(seconds_left, &hours, &minutes, &seconds);
    if (label) label->set_text(text);
    // The step that reaches zero has just shown "RESTART!" and schedules nothing further.
    if (seconds_left > 0) Invoke("Step", 1);
}

}  // namespace bix
