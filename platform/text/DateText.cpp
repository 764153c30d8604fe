/*
 * Converts between UTC epoch seconds, en-US date text and 100-ns ticks. Both public parsers share
 * one strict Parse, which moves a position through the text field by field and gives up at the
 * first mismatch; the fields then become seconds through DaysFromCivil. Formatting takes the
 * opposite path, splitting the seconds into days and a rest and asking CivilFromDays for the date.
 * No state is kept between calls, so they can come in any order.
 */
#include "platform/text/DateText.h"

#include <cmath>
#include <limits>
#include <vector>

namespace bix {
namespace {

bool Leap(int64_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}
unsigned DaysIn(int64_t y, unsigned m) {
    static const unsigned days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Indexes the table with m - 1, so m must already be known to lie in 1..12.
    return m == 2 && Leap(y) ? 29 : days[m - 1];
}

// A run of digits of allowed length; advances pos.
std::optional<int> Digits(std::string_view s, size_t& pos, size_t minLen, size_t maxLen) {
    size_t start = pos;
    int v = 0;
    while (pos < s.size() && pos - start < maxLen && s[pos] >= '0' && s[pos] <= '9')
        v = v * 10 + (s[pos++] - '0');
    // On failure pos has already moved past the digits that were read, so a caller has to give up
    // rather than try another reading from there.
    if (pos - start < minLen) return std::nullopt;
    if (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') return std::nullopt;  // too many digits
    return v;
}
bool Expect(std::string_view s, size_t& pos, char c) {
    if (pos < s.size() && s[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

std::optional<double> Parse(std::string_view s, bool exactTwelveHour) {
    size_t p = 0;
    auto mo = Digits(s, p, 1, 2);
    if (!mo || !Expect(s, p, '/')) return std::nullopt;
    auto da = Digits(s, p, 1, 2);
    if (!da || !Expect(s, p, '/')) return std::nullopt;
    auto ye = Digits(s, p, 4, 4);
    // The order of the tests matters: the month range is checked before DaysIn uses the month as
    // an index. Four digits still allow 0000, which the year test refuses.
    if (!ye || *mo < 1 || *mo > 12 || *ye < 1 || *da < 1 || static_cast<unsigned>(*da) > DaysIn(*ye, *mo))
        return std::nullopt;
    int hh = 0, mm = 0, ss = 0;
    // A space commits the text to having a time, so "3/7/1990 " with nothing after the space is
    // refused.
    bool hasTime = Expect(s, p, ' ');
    if (exactTwelveHour && !hasTime) return std::nullopt;
    if (hasTime) {
        auto h = Digits(s, p, exactTwelveHour ? 2 : 1, 2);
        if (!h || !Expect(s, p, ':')) return std::nullopt;
        auto m = Digits(s, p, 2, 2);
        if (!m) return std::nullopt;
        // Starts at 0 so that "13:05" reads as 13:05:00; only the exact form insists on the
        // seconds.
        std::optional<int> sec = 0;
        if (Expect(s, p, ':'))
            sec = Digits(s, p, 2, 2);
        else if (exactTwelveHour)
            return std::nullopt;
        if (!sec || *m > 59 || *sec > 59) return std::nullopt;
        hh = *h;
        mm = *m;
        ss = *sec;
        if (Expect(s, p, ' ')) {
            // p is at most the text's length here, so substr cannot throw; a designator that is
            // cut short simply matches neither spelling.
            std::string_view tt = s.substr(p, 2);
            bool am = tt == "AM" || tt == "am", pm = tt == "PM" || tt == "pm";
            if ((!am && !pm) || hh < 1 || hh > 12) return std::nullopt;
            p += 2;
            // hh % 12 turns 12 into 0 first: 12 AM gives 0, 12 PM gives 12 and 1 PM gives 13.
            hh = hh % 12 + (pm ? 12 : 0);
        } else if (exactTwelveHour || hh > 23) {
            return std::nullopt;
        }
    }
    // Anything left over, such as "1/2/2020x", makes the whole text invalid.
    if (p != s.size()) return std::nullopt;
    return static_cast<double>(
               DateText::DaysFromCivil(*ye, static_cast<unsigned>(*mo), static_cast<unsigned>(*da))) *
               86400.0 +
           hh * 3600 + mm * 60 + ss;
}

}  // namespace

std::string DateText::FormatGeneral(double epochSeconds) {
    int64_t t = static_cast<int64_t>(std::floor(epochSeconds));
    // Integer division truncates towards zero, so negative times are rounded down by hand to keep
    // rest in 0..86399. For t = -1 this gives day -1 and rest 86399, which is 12/31/1969 11:59:59
    // PM.
    int64_t days = t >= 0 ? t / 86400 : -((-t + 86399) / 86400);
    int64_t rest = t - days * 86400;
    int64_t y;
    unsigned m, d;
    const Civil c = CivilFromDays(days);
    y = c.year;
    m = c.month;
    d = c.day;
    int h = static_cast<int>(rest / 3600), mi = static_cast<int>(rest / 60 % 60),
        s = static_cast<int>(rest % 60);
    int h12 = h % 12 == 0 ? 12 : h % 12;
    auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return std::to_string(m) + "/" + std::to_string(d) + "/" + std::to_string(y) + " " + std::to_string(h12) +
           ":" + two(mi) + ":" + two(s) + (h < 12 ? " AM" : " PM");
}

std::optional<double> DateText::ParseGeneral(std::string_view text) {
    return Parse(text, false);
}
std::optional<double> DateText::ParseTwelveHour(std::string_view text) {
    return Parse(text, true);
}

int64_t DateText::TicksFromEpoch(double epochSeconds) {
    constexpr double kFirst = -62'135'596'800.0, kLast = 253'402'300'799.0;  // year 1 .. 9999
    // Written as a negated comparison so that NaN also ends up here and never reaches the integer
    // casts below.
    if (!(epochSeconds > kFirst)) return 0;
    if (epochSeconds >= kLast + 1) return 3'155'378'975'999'999'999;
    // Whole seconds and the fraction apart: a double cannot hold the tick count itself exactly.
    double whole = std::floor(epochSeconds);
    // For 1.5 s this is 5'000'000 ticks. A fraction that rounds up to a full second needs no
    // special case, because the sum below carries it.
    auto frac = static_cast<int64_t>(std::llround((epochSeconds - whole) * kTicksPerSecond));
    return kUnixEpochTicks + static_cast<int64_t>(whole) * kTicksPerSecond + frac;
}

double DateText::EpochFromTicks(int64_t ticks) {
    int64_t d = ticks - kUnixEpochTicks;
    // Quotient and remainder take the same sign, so times before 1970 add up correctly:
    // -15'000'000 ticks from the epoch give -1 s and -0.5 s.
    int64_t secs = d / kTicksPerSecond, rest = d % kTicksPerSecond;
    return static_cast<double>(secs) + static_cast<double>(rest) / kTicksPerSecond;
}

int64_t DateText::DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Counts years from March, so January and February belong to the year before and a leap day is
    // the last day of its year.
    y -= m <= 2;
    // Subtracting 399 makes the truncating division round down for negative years: y = -1 gives
    // era -1 and yoe 399, keeping yoe in 0..399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Months are renumbered from March = 0 to February = 11, and (153 * month + 2) / 5 is the
    // number of days before that month: 31 for April, 61 for May.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year era has 146097 days, and 719468 moves day zero from 0000-03-01 to 1970-01-01. For
    // 1970-01-01 itself, era 4 and doe 135080 give 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

DateText::Civil DateText::CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365. On an era's last day, doe 146096, it
    // computes (146096 - 100 + 4 - 1) / 365 = 399; without the last term the result would be year
    // 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // January and February were counted with the previous March-based year, so the calendar year
    // is one higher.
    return {y + (m <= 2), m, d};
}

}  // namespace bix
