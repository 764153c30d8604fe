#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bix {

// Deadlines as the local save stores them: 100-nanosecond ticks since 0001-01-01 00:00:00, written as
// the decimal text of a 64-bit number whose top two bits give the kind of time (01 = UTC).
class DeadlineText {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 864'000'000'000;
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31 23:59:59.9999999
    static constexpr uint64_t kKindMask = uint64_t{3} << 62;
    static constexpr uint64_t kUtcKind = uint64_t{1} << 62;

    static int64_t FromUnixSeconds(double seconds);
    static double ToUnixSeconds(int64_t ticks);

    // A UTC moment as stored text.
    static std::string Format(int64_t ticks);
    // The ticks of a stored text, kind bits cleared; nullopt when it is not a decimal 64-bit number.
    static std::optional<int64_t> Parse(std::string_view text);

    // Calendar arithmetic on ticks, clamped to the representable range.
    static int64_t AddSeconds(int64_t ticks, double seconds);
    static int64_t AddYears(int64_t ticks, int years);  // 29 February becomes 28 in a common year

    struct Civil {
        int year, month, day;
    };
    static Civil ToCivil(int64_t ticks);
    static int64_t FromCivil(int year, int month, int day);  // midnight
};

}  // namespace bix
