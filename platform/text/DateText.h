#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bix {

// Date and time text in the en-US culture, and the 100-ns tick count since 0001-01-01 that stored
// deadlines use. Times are UTC epoch seconds; no time zone is applied.
class DateText {
public:
    // The culture's general form: "3/7/1990 1:05:09 PM".
    static std::string FormatGeneral(double epochSeconds);
    // Reads what FormatGeneral writes, also with two-digit fields, a 24-hour clock (no AM/PM) or no
    // time at all. Impossible dates ("2/30/2020") and anything else are nullopt.
    static std::optional<double> ParseGeneral(std::string_view text);
    // Exactly "M/d/yyyy hh:mm:ss tt": two-digit twelve-hour clock and the designator required.
    static std::optional<double> ParseTwelveHour(std::string_view text);

    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks
    static int64_t TicksFromEpoch(double epochSeconds);
    static double EpochFromTicks(int64_t ticks);

    // Days since 1970-01-01 of a proleptic Gregorian date, and back.
    struct Civil {
        int64_t year;
        unsigned month, day;
    };
    static int64_t DaysFromCivil(int64_t year, unsigned month, unsigned day);
    static Civil CivilFromDays(int64_t days);
};

}  // namespace bix
