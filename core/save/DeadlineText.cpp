#include "core/save/DeadlineText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/text/DateText.h"

namespace bix {
namespace {
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    return DateText::DaysFromCivil(y, m, d);
}
DeadlineText::Civil CivilFromDays(int64_t z) {
    DateText::Civil c = DateText::CivilFromDays(z);
    return {static_cast<int>(c.year), static_cast<int>(c.month), static_cast<int>(c.day)};
}
constexpr int64_t kDaysToUnixEpoch = 719162;  // 0001-01-01 to 1970-01-01

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// Out of range: the nearest representable end.
int64_t EdgeTicks(long double t) {
    if (t <= 0) return 0;
    return DeadlineText::kMaxTicks;
}
}  // namespace

int64_t DeadlineText::FromUnixSeconds(double seconds) {
    // Whole seconds and the fraction apart, so the sum keeps every tick of the fraction.
    double whole = std::floor(seconds);
    auto frac = static_cast<int64_t>(std::llround((seconds - whole) * kTicksPerSecond));
    long double t =
        static_cast<long double>(kUnixEpochTicks) + static_cast<long double>(whole) * kTicksPerSecond;
    if (t <= 0 || t >= static_cast<long double>(kMaxTicks)) return EdgeTicks(t);
    return std::clamp<int64_t>(kUnixEpochTicks + static_cast<int64_t>(whole) * kTicksPerSecond + frac, 0,
                               kMaxTicks);
}

double DeadlineText::ToUnixSeconds(int64_t ticks) {
    return static_cast<double>(ticks - kUnixEpochTicks) / static_cast<double>(kTicksPerSecond);
}

std::string DeadlineText::Format(int64_t ticks) {
    if (ticks < 0) ticks = 0;
    if (ticks > kMaxTicks) ticks = kMaxTicks;
    uint64_t raw = static_cast<uint64_t>(ticks) | kUtcKind;
    return std::to_string(static_cast<int64_t>(raw));
}

std::optional<int64_t> DeadlineText::Parse(std::string_view text) {
    int64_t raw = 0;
    const char* b = text.data();
    const char* e = b + text.size();
    if (b != e && *b == '+') ++b;  // a signed decimal may carry its sign
    auto [p, ec] = std::from_chars(b, e, raw);
    if (ec != std::errc() || p != e || b == e) return std::nullopt;
    const auto ticks = static_cast<int64_t>(static_cast<uint64_t>(raw) & ~kKindMask);
    // Past the last moment there is no date: a garbled text such as "-6" would otherwise be a
    // deadline thousands of years away, and the lives it holds would never come back.
    if (ticks > kMaxTicks) return std::nullopt;
    return ticks;
}

int64_t DeadlineText::AddSeconds(int64_t ticks, double seconds) {
    long double delta = static_cast<long double>(seconds) * kTicksPerSecond;
    long double t = static_cast<long double>(ticks) + delta;
    if (t <= 0 || t >= static_cast<long double>(kMaxTicks)) return EdgeTicks(t);
    return ticks + static_cast<int64_t>(std::llround(static_cast<double>(delta)));
}

DeadlineText::Civil DeadlineText::ToCivil(int64_t ticks) {
    return CivilFromDays(ticks / kTicksPerDay - kDaysToUnixEpoch);
}

int64_t DeadlineText::FromCivil(int year, int month, int day) {
    return (DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
            kDaysToUnixEpoch) *
           kTicksPerDay;
}

int64_t DeadlineText::AddYears(int64_t ticks, int years) {
    Civil c = ToCivil(ticks);
    int64_t timeOfDay = ticks % kTicksPerDay;
    int y = c.year + years;
    if (y > 9999) return kMaxTicks;
    if (y < 1) return 0;
    int d = c.day;
    if (c.month == 2 && d == 29 && !IsLeap(y)) d = 28;
    return FromCivil(y, c.month, d) + timeOfDay;
}

}  // namespace bix
