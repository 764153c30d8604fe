#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace bix {

// The time of leaving the app, stored under "OutTime" as the en-US default date-time text of a UTC
// moment ("12/27/2026 4:05:09 PM"), and the rule for coming back.
class OutTime {
public:
    static constexpr double kLongAbsence = 120;  // seconds; more than this reloads the boot scene

    static std::string Format(double utcSeconds);  // whole seconds
    static std::optional<double> Parse(std::string_view text);
    // Whole seconds between the stored text and now; nullopt when the text does not read.
    static std::optional<double> Away(std::string_view stored, double nowUtc);
    static bool IsLongAbsence(double away) { return away > kLongAbsence; }
};

}  // namespace bix
