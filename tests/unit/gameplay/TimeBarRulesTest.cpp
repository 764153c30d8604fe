// The bar's clock label, colour ramp, pause costs, next-life text and replay offer.
#include <gtest/gtest.h>

#include "game/gameplay/TimeBarRules.h"

namespace bix {
namespace {

// Seconds round up before the split, so 59.2 reads 01:00 and 9.5 reads 00:10. Minutes do not roll
// over into hours: 3599.5 becomes 3600 and reads 60:00.
TEST(TimeBarRulesTest, ClockLabel) {
    struct Case {
        float seconds;
        const char* text;
    } cases[] = {{61, "01:01"}, {59.2f, "01:00"}, {59, "00:59"},  {65, "01:05"},   {0.01f, "00:01"},
                 {0, "00:00"},  {-0.4f, "00:00"}, {600, "10:00"}, {9.5f, "00:10"}, {3599.5f, "60:00"}};
    for (const auto& c : cases) EXPECT_EQ(TimeBarRules::ClockText(c.seconds), c.text) << c.seconds;
}

TEST(TimeBarRulesTest, RampBlendsKeepTheLastPureAlpha) {
    // Each colour has its own alpha, different from the 0.3 passed to Ramp, so the result shows
    // where its alpha came from. Pure colours bring their own, as green does with 0.6; blends take
    // the value passed in, which stands for the last pure alpha. At 0.4 the colour equals yellow,
    // yet it counts as a blend and carries 0.3, not 0.8.
    const Color red(1, 0, 0, 1), yellow(1, 1, 0, 0.8f), green(0, 1, 0, 0.6f);
    struct Case {
        float t;
        Color color;
        bool pure;
    } cases[] = {
        {1.0f, green, true},
        {0.9f, green, true},
        {0.65f, {0.5f, 1, 0, 0.3f}, false},   // halfway yellow to green
        {0.4f, {1, 1, 0, 0.3f}, false},       // 0.4 still belongs to the red-yellow blend
        {0.325f, {1, 0.5f, 0, 0.3f}, false},  // halfway red to yellow
        {0.25f, red, true},
        {0.0f, red, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        RampColor r = TimeBarRules::Ramp(c.t, red, yellow, green, 0.3f);
        EXPECT_EQ(r.pure, c.pure);
        EXPECT_NEAR(r.color.r, c.color.r, 1e-5);
        EXPECT_NEAR(r.color.g, c.color.g, 1e-5);
        EXPECT_NEAR(r.color.b, c.color.b, 1e-5);
        EXPECT_NEAR(r.color.a, c.color.a, 1e-5);
    }
}

// The first two pauses are free, and from then on pause n costs n - 2 seconds.
TEST(TimeBarRulesTest, PausePenalties) {
    float costs[] = {0, 0, 1, 2, 3, 4};
    for (int n = 1; n <= 6; ++n) EXPECT_FLOAT_EQ(TimeBarRules::PausePenalty(n), costs[n - 1]) << n;
}

// This label cuts fractions off where ClockText rounds them up: 59.9 reads 0:59. Minutes have no
// leading zero, and negative time reads 0:00.
TEST(TimeBarRulesTest, NextLifeCountdown) {
    struct Case {
        float seconds;
        const char* text;
    } cases[] = {{1000, "16:40"}, {100, "1:40"}, {59.9f, "0:59"}, {0, "0:00"}, {-3, "0:00"}, {1799, "29:59"}};
    for (const auto& c : cases) EXPECT_EQ(TimeBarRules::NextLifeText(c.seconds), c.text) << c.seconds;
}

// The checks have an order. A missing profile wins over a shield and a life; then a shield allows
// the retry with no text at all; then either a life or an attempt count of 0 brings the
// disclaimer. Only when all of these fail does the warning appear.
TEST(TimeBarRulesTest, RetryMenuRows) {
    struct Case {
        const char* name;
        bool profile, shield, life;
        int intentos;
        RetryMenu menu;
    } cases[] = {
        {"no profile", false, true, true, 1, {"Global/RetryError", false, true}},
        {"shield without lives", true, true, false, 1, {std::nullopt, true, false}},
        {"a life", true, false, true, 1, {"Global/RetryDisclaimer", true, false}},
        {"no life, no attempt stored", true, false, false, 0, {"Global/RetryDisclaimer", true, false}},
        {"nothing left", true, false, false, 1, {"Global/RetryWarning", false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TimeBarRules::Menu(c.profile, c.shield, c.life, c.intentos), c.menu);
    }
}

// The payment word and the event flag decide together. The same "Bloqueo" sets the third flag
// outside an event and leaves it clear inside one, while "Escudo" gives the same outcome in both.
TEST(TimeBarRulesTest, RetryByPayment) {
    struct Case {
        const char* payment;
        bool event;
        RetryOutcome outcome;
    } cases[] = {
        {"Escudo", false, {false, true, false, false}}, {"Vida", false, {false, true, false, false}},
        {"Bloqueo", false, {false, false, true, true}}, {"intentos", true, {true, true, false, false}},
        {"Bloqueo", true, {false, false, false, true}}, {"Escudo", true, {false, true, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.payment << (c.event ? " event" : ""));
        EXPECT_EQ(TimeBarRules::Retry(c.payment, c.event), c.outcome);
    }
}

}  // namespace
}  // namespace bix

namespace bix {
namespace {

// A half goes to the nearest even number, so 0.5 reads 0 and both 1.5 and 2.5 read 2. There is no
// split into minutes: 59.6 reads 60.
TEST(OldTimeBarRulesTest, PlainClockRoundsHalfToEven) {
    struct Case {
        float seconds;
        const char* text;
    } cases[] = {{0.5f, "0"}, {1.5f, "2"}, {2.5f, "2"}, {59.6f, "60"}, {10.2f, "10"}, {0, "0"}};
    for (auto& c : cases) EXPECT_EQ(TimeBarRules::PlainClockText(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace bix
