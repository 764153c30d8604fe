#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace bix {

// Numbers as text in the en-US culture, the same on every machine whatever its locale.
//
// Two roundings, on purpose: RoundHalfEven is the game's rounding of a real to a whole number
// (12.5 -> 12, 13.5 -> 14); the "N" formats round the decimal digits half away from zero, as the
// culture's formatter does (0.25 as "N1" is "0.3"). Callers that want a rounded counter round first.
class NumberFormat {
public:
    static double RoundHalfEven(double v);
    static float RoundHalfEven(float v);
    static int64_t RoundToInt(double v);  // half to even, saturating
    static int RoundToInt(float v);

    // "N<decimals>" / "n<decimals>": group separators "," and "." for decimals. Doubles are taken at 15
    // significant digits and floats at 7, as the culture's formatter sees them.
    static std::string N(double v, int decimals);
    static std::string N(float v, int decimals);
    static std::string N(int64_t v);  // "n0" of a whole number
    static std::string N(int v) { return N(static_cast<int64_t>(v)); }
    static std::string D(int64_t v, int digits);   // "D2": at least that many digits, sign in front
    static std::string F(double v, int decimals);  // "F1": no group separators

    // Shortest text that reads back as the same double ("0.1", "1E+21"), for sending reals.
    static std::string Invariant(double v);

    // Clocks. H:MM:SS with whole hours (may pass 24); mm:ss after rounding up to a whole second.
    static std::string HoursMinutesSeconds(int64_t seconds);
    static std::string MinutesSeconds(double seconds);

    // "{0}:{1:D2}:{2:D2}" style composite formats with D, N, n and F specifiers; "{{" and "}}" are
    // braces. A placeholder that cannot be filled is left as written.
    struct Arg {
        std::variant<int64_t, double, std::string> value;
        template <class I, std::enable_if_t<std::is_integral_v<I>, int> = 0>
        Arg(I v) : value(static_cast<int64_t>(v)) {}
        Arg(double v) : value(v) {}
        Arg(float v) : value(static_cast<double>(v)) {}
        Arg(const char* v) : value(std::string(v ? v : "")) {}
        Arg(std::string_view v) : value(std::string(v)) {}
        Arg(std::string v) : value(std::move(v)) {}
    };
    static std::string Compose(std::string_view format, std::initializer_list<Arg> args);

    // Locale-independent parsing, all of the text or nothing: optional spaces around, a sign, digits;
    // reals also take a decimal point and an exponent. No group separators, no inf/nan, no hex.
    static std::optional<int64_t> ParseInt64(std::string_view text);
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
};

}  // namespace bix
