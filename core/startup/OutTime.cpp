/*
 * Turns a UTC moment into month/day/year text with a 12-hour clock and back, and measures the time
 * since a stored moment. Both directions work in whole seconds.
 */
#include "core/startup/OutTime.h"

#include <cmath>
#include <cstdio>

#include "core/save/DeadlineText.h"

namespace bix {
namespace {
constexpr int64_t kSecondsPerDay = 86400;
}

std::string OutTime::Format(double utcSeconds) {
    auto secs = static_cast<int64_t>(std::floor(utcSeconds));
    // Integer division rounds towards zero, so negative seconds are shifted to round down: -1
    // gives day -1 and 86399 seconds into it, which is 12/31/1969 11:59:59 PM.
    int64_t days = secs >= 0 ? secs / kSecondsPerDay : (secs - kSecondsPerDay + 1) / kSecondsPerDay;
    int64_t tod = secs - days * kSecondsPerDay;
    auto c = DeadlineText::ToCivil(DeadlineText::kUnixEpochTicks + days * DeadlineText::kTicksPerDay);
    int h = static_cast<int>(tod / 3600), m = static_cast<int>(tod / 60 % 60), s = static_cast<int>(tod % 60);
    int h12 = h % 12 == 0 ? 12 : h % 12;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%d/%d/%d %d:%02d:%02d %s", c.month, c.day, c.year, h12, m, s,
                  h < 12 ? "AM" : "PM");
    return buf;
}

std::optional<double> OutTime::Parse(std::string_view text) {
    std::string t(text);
    int mo = 0, d = 0, y = 0, h = 0, mi = 0, s = 0, n = 0;
    char ampm[3] = {};
    // The %n is not counted among the seven conversions; it records where reading stopped, so text
    // after the AM or PM is refused.
    if (std::sscanf(t.c_str(), "%d/%d/%d %d:%d:%d %2s%n", &mo, &d, &y, &h, &mi, &s, ampm, &n) != 7 ||
        static_cast<size_t>(n) != t.size())
        return std::nullopt;
    std::string half(ampm);
    if ((half != "AM" && half != "PM") || mo < 1 || mo > 12 || d < 1 || d > 31 || y < 1 || y > 9999 ||
        h < 1 || h > 12 || mi < 0 || mi > 59 || s < 0 || s > 59)
        return std::nullopt;
    // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13.
    int h24 = h % 12 + (half == "PM" ? 12 : 0);
    int64_t ticks = DeadlineText::FromCivil(y, mo, d);
    auto back = DeadlineText::ToCivil(ticks);
    if (back.month != mo || back.day != d) return std::nullopt;  // 31 April and the like
    double day = DeadlineText::ToUnixSeconds(ticks);
    return day + h24 * 3600 + mi * 60 + s;
}

// The result is negative when the stored moment lies ahead of now, and empty when the text cannot
// be read.
std::optional<double> OutTime::Away(std::string_view stored, double nowUtc) {
    auto out = Parse(stored);
    if (!out) return std::nullopt;
    return std::floor(nowUtc) - *out;
}

}  // namespace bix
