/*
 * Turns numbers into en-US style text, fills numbered placeholders with them, and parses numbers
 * back. The N and F forms share Number, which settles sign and special values and leaves the
 * digits to Fixed; Compose picks among these forms by specifier. Text output rounds halves away
 * from zero on decimal digits, while the RoundHalfEven and RoundToInt functions send halves to the
 * even neighbour. The parsers trim white space and then require the whole rest to be a number.
 */
#include "platform/text/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

namespace bix {
namespace {

// Takes bare digits: a sign would be counted as one, turning "-123" into "-,123", so callers strip
// it first.
std::string Group(std::string_view digits) {
    std::string out;
    size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        // A comma goes wherever the digits still to come are a multiple of three: 1234567 gets one
        // before i = 1 and one before i = 4.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// Fixed-point text of |v| with `decimals` places, from its first `significant` digits, halves of the
// last kept digit rounded away from zero. Returns integer and fraction digits.
std::pair<std::string, std::string> Fixed(double v, int significant, int decimals) {
    char buf[64];
    // This first rounding to the significant digits hides binary noise. 1.005 is stored slightly
    // below its decimal value, but 15 digits read 1.00500000000000, so two places give 1.01.
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, std::fabs(v));
    std::string digits;
    const char* p = buf;
    // Picks out digits only, so the decimal point of the C locale does not matter.
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits += *p;
    int exp = *p == 'e' ? std::atoi(p + 1) : 0;
    // digits d0 d1 ... with value d0.d1d2... × 10^exp; position of the first fraction digit: exp + 1.
    int keep = exp + 1 + decimals;  // digits that survive the rounding
    // The value is too small to reach the last place: 0.001 with no decimals has exp -3 and keep
    // -2, and becomes 0. With keep 0 the first digit still decides, so 0.5 rounds to 1.
    if (keep < 0) {
        digits.clear();
    } else if (keep < static_cast<int>(digits.size())) {
        bool up = digits[static_cast<size_t>(keep)] >= '5';
        digits.resize(static_cast<size_t>(keep));
        if (up) {
            int i = keep - 1;
            for (; i >= 0; --i) {
                if (digits[static_cast<size_t>(i)] == '9') {
                    digits[static_cast<size_t>(i)] = '0';
                } else {
                    ++digits[static_cast<size_t>(i)];
                    break;
                }
            }
            // Every kept digit was a 9, or none was kept, so the carry needs a new place in front.
            // 9.99 to one decimal goes from "99" to "00" to "100" with exp 1, which is 10.0.
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                ++exp;
            }
        }
    }
    // Lay the digits out around the decimal point.
    int intLen = exp + 1;
    std::string ip, fp;
    // Places beyond the significant digits become zeros: 1e20 has 21 integer places, so 15 digits
    // are followed by 6 zeros.
    for (int i = 0; i < intLen; ++i)
        ip += i < static_cast<int>(digits.size()) ? digits[static_cast<size_t>(i)] : '0';
    if (ip.empty()) ip = "0";
    for (int i = 0; i < decimals; ++i) {
        int idx = intLen + i;
        // A negative idx is a zero between the point and the first digit: for 0.05, intLen is -1,
        // so the first place is 0 and the second is 5.
        fp += idx >= 0 && idx < static_cast<int>(digits.size()) ? digits[static_cast<size_t>(idx)] : '0';
    }
    size_t nz = ip.find_first_not_of('0');
    ip = nz == std::string::npos ? "0" : ip.substr(nz);
    return {ip, fp};
}

std::string NonFinite(double v) {
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-Infinity" : "Infinity";
}

std::string Number(double v, int significant, int decimals, bool group) {
    if (!std::isfinite(v)) return NonFinite(v);
    decimals = std::clamp(decimals, 0, 99);
    auto [ip, fp] = Fixed(v, significant, decimals);
    // Judged after rounding, so -0.001 with two decimals shows as 0.00 without a minus sign.
    bool zero = ip == "0" && fp.find_first_not_of('0') == std::string::npos;
    std::string out = (v < 0 && !zero) ? "-" : "";
    out += group ? Group(ip) : ip;
    if (decimals > 0) out += "." + fp;
    return out;
}

std::string_view TrimSpaces(std::string_view s) {
    auto space = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

double NumberFormat::RoundHalfEven(double v) {
    if (!std::isfinite(v)) return v;
    double r = std::round(v);  // halves away from zero
    // Halving, rounding and doubling lands on the even neighbour: 2.5 gives 2 * round(1.25) = 2,
    // and 3.5 gives 2 * round(1.75) = 4.
    if (std::fabs(v - std::trunc(v)) == 0.5) r = 2.0 * std::round(v / 2.0);
    return r;
}

float NumberFormat::RoundHalfEven(float v) {
    // Every float is exactly a double, so the double rounding gives the float answer.
    return static_cast<float>(RoundHalfEven(static_cast<double>(v)));
}

int64_t NumberFormat::RoundToInt(double v) {
    double r = RoundHalfEven(v);
    // NaN fails both range tests below and would reach the cast, which is undefined for it.
    if (std::isnan(r)) return 0;
    // The bound is 2^63 as a double, one above the largest int64_t, so equality has to saturate
    // too.
    if (r >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
    if (r <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(r);
}

int NumberFormat::RoundToInt(float v) {
    // Works in double because the largest int has no exact float, while double holds both limits
    // exactly.
    double r = RoundHalfEven(static_cast<double>(v));
    if (std::isnan(r)) return 0;
    return static_cast<int>(std::clamp(r, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

std::string NumberFormat::N(double v, int decimals) {
    return Number(v, 15, decimals, true);
}
std::string NumberFormat::N(float v, int decimals) {
    // Seven digits cut off what widening a float exposes: 0.1f is about 0.10000000149 as a double
    // but prints as 0.100000000 with nine places.
    return Number(static_cast<double>(v), 7, decimals, true);
}
std::string NumberFormat::F(double v, int decimals) {
    return Number(v, 15, decimals, false);
}

std::string NumberFormat::N(int64_t v) {
    std::string digits = std::to_string(v);
    bool neg = !digits.empty() && digits[0] == '-';
    // Removing the sign from the text instead of negating v also works for the smallest int64_t,
    // which has no positive counterpart.
    if (neg) digits.erase(0, 1);
    return (neg ? "-" : "") + Group(digits);
}

std::string NumberFormat::D(int64_t v, int digits) {
    std::string s = std::to_string(v);
    bool neg = !s.empty() && s[0] == '-';
    if (neg) s.erase(0, 1);
    // The width counts digits without the sign: -5 with width 3 gives -005.
    if (static_cast<int>(s.size()) < digits) s.insert(0, static_cast<size_t>(digits) - s.size(), '0');
    return (neg ? "-" : "") + s;
}

std::string NumberFormat::Invariant(double v) {
    if (!std::isfinite(v)) return NonFinite(v);
    char buf[64];
    // This overload writes the shortest text that reads back as the same double, whatever the
    // locale.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, end);
    // Same shape as the culture's round-trip text: "E+21", "E-07".
    if (auto e = s.find('e'); e != std::string::npos) {
        std::string mant = s.substr(0, e), ex = s.substr(e + 1);
        char sign = '+';
        if (!ex.empty() && (ex[0] == '-' || ex[0] == '+')) {
            sign = ex[0];
            ex.erase(0, 1);
        }
        if (ex.size() < 2) ex.insert(0, 2 - ex.size(), '0');
        s = mant + "E" + sign + ex;
    }
    return s;
}

std::string NumberFormat::HoursMinutesSeconds(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    // Hours are neither padded nor wrapped into days: 3661 gives 1:01:01 and 90000 gives 25:00:00.
    return std::to_string(seconds / 3600) + ":" + D(seconds / 60 % 60, 2) + ":" + D(seconds % 60, 2);
}

std::string NumberFormat::MinutesSeconds(double seconds) {
    // Rounds up, so 0.2 still shows 00:01 and 59.1 shows 01:00; zero appears only when nothing is
    // left.
    double c = std::ceil(seconds);
    // NaN, infinities and negative values become 0, and the upper limit keeps the cast within
    // int64_t.
    int64_t s = std::isfinite(c) && c > 0 ? static_cast<int64_t>(std::min(c, 9.0e15)) : 0;
    if (s < 60) return "00:" + D(s, 2);
    return D(s / 60, 2) + ":" + D(s % 60, 2);
}

std::string NumberFormat::Compose(std::string_view format, std::initializer_list<Arg> args) {
    std::vector<Arg> a(args);
    std::string out;
    size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        // Doubled braces are handled before placeholders, so "{{0}}" comes out as the literal text
        // {0}.
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            i += 2;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        size_t close = format.find('}', i);
        // An opening brace that is never closed is not an error; the rest of the format is copied
        // as it stands.
        if (close == std::string_view::npos) {
            out.append(format.substr(i));
            break;
        }
        std::string_view inside = format.substr(i + 1, close - i - 1);
        std::string_view index = inside, specifier;
        if (auto colon = inside.find(':'); colon != std::string_view::npos) {
            index = inside.substr(0, colon);
            specifier = inside.substr(colon + 1);
        }
        auto n = ParseInt(index);
        // A placeholder with no matching argument stays visible in the result: {5} with two
        // arguments is printed as {5}.
        if (!n || *n < 0 || static_cast<size_t>(*n) >= a.size()) {
            out.append(format.substr(i, close - i + 1));
            i = close + 1;
            continue;
        }
        const auto& arg = a[static_cast<size_t>(*n)].value;
        char kind = specifier.empty() ? '\0' : specifier[0];
        int width = 0;
        // An unreadable width such as the one in "N2x" becomes -1, which fails the range test, and
        // the argument then falls back to its plain text.
        if (specifier.size() > 1) width = ParseInt(specifier.substr(1)).value_or(-1);
        bool valid = width >= 0 && width <= 99;
        std::string text;
        if (const auto* s = std::get_if<std::string>(&arg)) {
            // Strings ignore the specifier.
            text = *s;
        } else if (const auto* iv = std::get_if<int64_t>(&arg)) {
            // For integers a bare "N" means no decimals and stays in integer arithmetic, while a
            // bare "F" means two decimals.
            if (valid && (kind == 'D' || kind == 'd'))
                text = D(*iv, width);
            else if (valid && (kind == 'N' || kind == 'n'))
                text = specifier.size() > 1 ? N(static_cast<double>(*iv), width) : N(*iv);
            else if (valid && (kind == 'F' || kind == 'f'))
                text = F(static_cast<double>(*iv), specifier.size() > 1 ? width : 2);
            else
                text = std::to_string(*iv);
        } else {
            double d = std::get<double>(arg);
            // For a double, a bare "N" or "F" means two places, so 3 prints as 3.00. "D" is not
            // applied to doubles and ends in the Invariant text.
            if (valid && (kind == 'N' || kind == 'n'))
                text = N(d, specifier.size() > 1 ? width : 2);
            else if (valid && (kind == 'F' || kind == 'f'))
                text = F(d, specifier.size() > 1 ? width : 2);
            else
                text = Invariant(d);
        }
        out += text;
        i = close + 1;
    }
    return out;
}

std::optional<int64_t> NumberFormat::ParseInt64(std::string_view text) {
    std::string_view s = TrimSpaces(text);
    if (!s.empty() && s[0] == '+') {
        s.remove_prefix(1);
        // from_chars does not accept a plus sign, so it was removed by hand; without this test
        // "+-5" would then be read as -5.
        if (!s.empty() && s[0] == '-') return std::nullopt;
    }
    if (s.empty()) return std::nullopt;
    int64_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Refuses numbers that do not fit as well as trailing text such as "12a".
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<int> NumberFormat::ParseInt(std::string_view text) {
    auto v = ParseInt64(text);
    // Compared as 64-bit values before narrowing, so 3000000000 is refused rather than wrapped.
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*v);
}

std::optional<double> NumberFormat::ParseDouble(std::string_view text) {
    std::string_view s = TrimSpaces(text);
    bool neg = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        neg = s[0] == '-';
        s.remove_prefix(1);
    }
    // from_chars alone would take "inf", "nan" and a second sign.
    if (s.empty() || !((s[0] >= '0' && s[0] <= '9') || s[0] == '.')) return std::nullopt;
    double v = 0;
    // The general format takes both "1.5" and "1.5e3", but no grouping: "1,000" stops at the comma
    // and is refused below.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return neg ? -v : v;
}

std::optional<float> NumberFormat::ParseFloat(std::string_view text) {
    auto d = ParseDouble(text);
    if (!d) return std::nullopt;
    // Checked before the cast, which is undefined for a double outside the float range; 1e39 is
    // refused here.
    if (std::fabs(*d) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(*d);
}

}  // namespace bix
