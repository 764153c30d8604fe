/*
 * Checks how numbers become text and text becomes numbers, with the same result whatever locale
 * the process runs in. Rounding to a whole number sends halves to even, while the formatter with
 * decimals sends them away from zero, and the two must not be swapped. Parsers return an empty
 * optional for text they do not fully accept, and templates leave a placeholder they cannot fill.
 * The tests are independent except for the last, which changes the process locale and has to
 * restore it.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <limits>

#include "platform/text/NumberFormat.h"

namespace bix {
namespace {

TEST(NumberFormat, RoundsHalvesToEvenInDoubleAndFloat) {
    struct Case {
        double in;
        double out;
    };
    // The products in the first row are exact halves, 12.5 and 37.5, and go to the even neighbour.
    // The last value of the fifth row and the large one catch rounding done by adding 0.5 and
    // cutting: in double, the first sum becomes 1.0 and the second ends on the next even number.
    const Case cases[] = {
        {0.125 * 100, 12}, {0.375 * 100, 38},
        {49.5, 50},        {48.5, 48},
        {-0.5, -0.0},      {-1.5, -2},
        {2.5, 2},          {2.4, 2},
        {2.6, 3},          {0.49999999999999994, 0},
        {-2.5, -2},        {4503599627370497.0, 4503599627370497.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberFormat::RoundHalfEven(c.in), c.out) << c.in;
        EXPECT_EQ(NumberFormat::RoundToInt(c.in), static_cast<int64_t>(c.out)) << c.in;
    }
    struct FloatCase {
        float in;
        int out;
    };
    // The float overload returns an int, so 1e10 stops at the largest int instead of overflowing.
    const FloatCase floats[] = {{0.125f * 100.0f, 12}, {0.375f * 100.0f, 38},
                                {49.5f, 50},           {48.5f, 48},
                                {-3.5f, -4},           {1e10f, std::numeric_limits<int>::max()}};
    for (const auto& c : floats) EXPECT_EQ(NumberFormat::RoundToInt(c.in), c.out) << c.in;
    EXPECT_EQ(NumberFormat::RoundHalfEven(12.5f), 12.0f);
    EXPECT_EQ(NumberFormat::RoundToInt(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(NumberFormat, GroupsWholeNumbers) {
    struct Case {
        int64_t in;
        const char* out;
    };
    // A separator goes before each full group of three digits but not right after the sign, as in
    // -999. The smallest int64_t has no positive counterpart in its own type, so its digits cannot
    // come from simply negating it.
    const Case cases[] = {{0, "0"},
                          {7, "7"},
                          {999, "999"},
                          {1000, "1,000"},
                          {12345, "12,345"},
                          {123456, "123,456"},
                          {1234567, "1,234,567"},
                          {-1234, "-1,234"},
                          {-999, "-999"},
                          {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"}};
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::N(c.in), c.out) << c.in;
}

TEST(NumberFormat, FormatsRealsWithDecimals) {
    struct Case {
        double in;
        int decimals;
        const char* out;
    };
    // Rounding comes before grouping, since a carry can add a digit: 999999.5 becomes 1,000,000.
    const Case cases[] = {
        {1234.5, 0, "1,235"},  // the formatter rounds halves away from zero
        {0.5, 0, "1"},
        {-0.4, 0, "0"},  // no negative zero
        {999999.5, 0, "1,000,000"},
        {1234.56, 1, "1,234.6"},
        {0.05, 1, "0.1"},
        {0.25, 1, "0.3"},
        {0, 1, "0.0"},
        {-1.25, 1, "-1.3"},
        {12.0, 1, "12.0"},
        {0.001, 2, "0.00"},
        {1e21, 1, "1,000,000,000,000,000,000,000.0"},
        {1.0 / 3.0, 3, "0.333"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormat::N(c.in, c.decimals), c.out) << c.in << " N" << c.decimals;
    // A float is seen at 7 digits: 1.15f is 1.1499999761... yet formats as 1.15 would.
    EXPECT_EQ(NumberFormat::N(1.15f, 1), "1.2");
    // Widened to double, the same float shows its real value, just under 1.15, and rounds down.
    // The float overload must not simply forward to the double one.
    EXPECT_EQ(NumberFormat::N(static_cast<double>(1.15f), 1), "1.1");
    EXPECT_EQ(NumberFormat::N(0.45f, 1), "0.5");
    // F has fixed decimals like N but no group separators.
    EXPECT_EQ(NumberFormat::F(1234.567, 2), "1234.57");
    EXPECT_EQ(NumberFormat::N(std::numeric_limits<double>::quiet_NaN(), 1), "NaN");
}

TEST(NumberFormat, PadsDigitsAndClocks) {
    // The width is a minimum: 123 keeps its three digits, and the sign of -5 is not counted.
    EXPECT_EQ(NumberFormat::D(5, 2), "05");
    EXPECT_EQ(NumberFormat::D(0, 2), "00");
    EXPECT_EQ(NumberFormat::D(123, 2), "123");
    EXPECT_EQ(NumberFormat::D(-5, 2), "-05");

    struct Hms {
        int64_t s;
        const char* out;
    };
    // Hours do not roll over into days: 90000 s is 25 hours. A negative time shows as zero.
    for (const auto& c : {Hms{0, "0:00:00"}, Hms{59, "0:00:59"}, Hms{3725, "1:02:05"}, Hms{90000, "25:00:00"},
                          Hms{-5, "0:00:00"}})
        EXPECT_EQ(NumberFormat::HoursMinutesSeconds(c.s), c.out) << c.s;

    struct Ms {
        double s;
        const char* out;
    };
    // Seconds are rounded up before they are split, so 59.2 becomes 60 and reads 01:00, and 0.01
    // still shows 00:01. Minutes run on past 59, and two digits are only the minimum.
    for (const auto& c :
         {Ms{61, "01:01"}, Ms{59.2, "01:00"}, Ms{59, "00:59"}, Ms{75, "01:15"}, Ms{0, "00:00"},
          Ms{0.01, "00:01"}, Ms{-3, "00:00"}, Ms{3600, "60:00"}, Ms{6000, "100:00"}})
        EXPECT_EQ(NumberFormat::MinutesSeconds(c.s), c.out) << c.s;
}

TEST(NumberFormat, ComposesLikeTheCultureFormatter) {
    EXPECT_EQ(NumberFormat::Compose("{0}:{1:D2}:{2:D2}", {1, 2, 5}), "1:02:05");
    EXPECT_EQ(NumberFormat::Compose("{0}:{1}:{2}", {1, 2, 5}), "1:2:5");
    EXPECT_EQ(NumberFormat::Compose("{0:N1}s", {1234.56}), "1,234.6s");
    EXPECT_EQ(NumberFormat::Compose("{0:n0}", {12345}), "12,345");
    EXPECT_EQ(NumberFormat::Compose("{1} {0}", {"a", std::string("b")}), "b a");
    // Doubled braces stand for one literal brace, so the first {0} is text and only the second is
    // filled.
    EXPECT_EQ(NumberFormat::Compose("{{0}} {0}", {7}), "{0} 7");
    // What cannot be filled stays visible instead of failing.
    EXPECT_EQ(NumberFormat::Compose("{3}", {1}), "{3}");
    // A name instead of an index and a brace that is not closed are both copied as they stand.
    EXPECT_EQ(NumberFormat::Compose("{x} {0", {1}), "{x} {0");
    EXPECT_EQ(NumberFormat::Compose("{0:D}", {5}), "5");
}

TEST(NumberFormat, InvariantTextRoundTrips) {
    struct Case {
        double in;
        const char* out;
    };
    // The exponent has a capital E, a sign and at least two digits: 1.5e-7 gives 1.5E-07.
    // ParseDouble must read this form back to the very same double, so the equality below is
    // exact.
    for (const auto& c : {Case{0.1, "0.1"}, Case{1e21, "1E+21"}, Case{1.5e-7, "1.5E-07"}, Case{-2.0, "-2"},
                          Case{123456789012.0, "123456789012"}}) {
        EXPECT_EQ(NumberFormat::Invariant(c.in), c.out);
        EXPECT_EQ(NumberFormat::ParseDouble(NumberFormat::Invariant(c.in)), c.in);
    }
}

TEST(NumberFormat, ParsesIntegersOrSaysNo) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // Spaces around the number and one sign are accepted, but the rest must be digits to the end.
    // Grouped text such as "1,000", which N writes, is therefore not read back. One past the
    // largest int is refused, not wrapped or cut.
    const Case cases[] = {{"42", 42},
                          {" -7 ", -7},
                          {"+5", 5},
                          {"0", 0},
                          {"1,000", std::nullopt},
                          {"12a", std::nullopt},
                          {"", std::nullopt},
                          {" ", std::nullopt},
                          {"0x10", std::nullopt},
                          {"+-1", std::nullopt},
                          {"1.0", std::nullopt},
                          {"2147483647", 2147483647},
                          {"2147483648", std::nullopt},
                          {"-", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::ParseInt(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(NumberFormat::ParseInt64("2147483648"), 2147483648LL);
    EXPECT_EQ(NumberFormat::ParseInt64("9223372036854775808"), std::nullopt);
}

TEST(NumberFormat, ParsesRealsOrSaysNo) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // Only finite decimal numbers count: the words nan and inf, hexadecimal forms and 1e400, which
    // is too large for a double, are refused. A comma is not a decimal point, so "1,5" is neither
    // 1.5 nor 15.
    const Case cases[] = {{"12.5", 12.5},
                          {"-0.25", -0.25},
                          {"1e3", 1000},
                          {".5", 0.5},
                          {"5.", 5},
                          {" 3.25 ", 3.25},
                          {"+2", 2},
                          {"1,5", std::nullopt},
                          {"nan", std::nullopt},
                          {"inf", std::nullopt},
                          {"-inf", std::nullopt},
                          {"1e400", std::nullopt},
                          {"--1", std::nullopt},
                          {"", std::nullopt},
                          {"0x1p3", std::nullopt},
                          {"1.2.3", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::ParseDouble(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(NumberFormat::ParseFloat("0.1"), 0.1f);
    // 1e39 fits in a double but not in a float, so the range check must be made for float itself.
    EXPECT_EQ(NumberFormat::ParseFloat("1e39"), std::nullopt);
}

TEST(NumberFormat, IgnoresTheProcessLocale) {
    // With a null name setlocale only reports the current locale. The string it returns may be
    // overwritten by the next call, so it is copied before the locale is changed.
    const char* old = std::setlocale(LC_ALL, nullptr);
    std::string saved = old ? old : "C";
    // If both calls fail the locale has not changed, so skipping here leaves nothing to restore.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "es_ES.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    EXPECT_EQ(NumberFormat::N(1234.5, 1), "1,234.5");
    EXPECT_EQ(NumberFormat::ParseDouble("12.5"), 12.5);
    EXPECT_EQ(NumberFormat::Invariant(0.5), "0.5");
    // The locale belongs to the whole process, and tests that run later would otherwise inherit
    // the decimal comma.
    std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
}  // namespace bix
