/*
 * Turns a start-time text into epoch seconds, or into nothing when it does not fit. Text without a
 * dash is read as a plain count of seconds; the rest takes the date path, where separators are
 * checked by position, fields are cut at fixed offsets and ranges are tested before the calendar
 * conversion.
 */
#include "platform/app/StartClock.h"

#include <charconv>
#include <ctime>
#include <string>

namespace bix {
namespace {
bool Number(std::string_view s, long long& out) {
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars stops at the first character it cannot use, so "12x" yields 12 but fails the end
    // test.
    return ec == std::errc() && end == s.data() + s.size();
}
bool Digits(std::string_view s, size_t n, int& out) {
    long long v = 0;
    // The size test guards s[0]. The sign test is needed because "-5" would otherwise pass as two
    // digits.
    if (s.size() != n || s[0] == '-' || s[0] == '+' || !Number(s, v)) return false;
    out = static_cast<int>(v);
    return true;
}
int DaysIn(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}
}  // namespace

std::optional<double> ParseStartClock(std::string_view text) {
    long long epoch = 0;
    if (text.find('-') == std::string_view::npos) {
        if (!Number(text, epoch) || epoch < 0) return std::nullopt;
        return static_cast<double>(epoch);
    }
    // YYYY-MM-DD, then optionally THH:MM:SS and an optional Z (always UTC).
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (text.size() < 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    if (!Digits(text.substr(0, 4), 4, y) || !Digits(text.substr(5, 2), 2, mo) ||
        !Digits(text.substr(8, 2), 2, d))
        return std::nullopt;
    std::string_view rest = text.substr(10);
    if (!rest.empty()) {
        if (rest.back() == 'Z') rest.remove_suffix(1);
        // Nine is the length of THH:MM:SS, so a date followed by a bare Z is refused.
        if (rest.size() != 9 || rest[0] != 'T' || rest[3] != ':' || rest[6] != ':') return std::nullopt;
        if (!Digits(rest.substr(1, 2), 2, h) || !Digits(rest.substr(4, 2), 2, mi) ||
            !Digits(rest.substr(7, 2), 2, s))
            return std::nullopt;
    }
    // The month is tested before DaysIn, which uses it as an array index.
    if (y < 1970 || mo < 1 || mo > 12 || d < 1 || d > DaysIn(y, mo) || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    // timegm reads the fields as UTC, where mktime would apply the local zone.
    return static_cast<double>(timegm(&tm));
}

}  // namespace bix
