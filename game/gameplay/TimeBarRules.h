#pragma once
#include <optional>
#include <string>

#include "platform/core/Color.h"

namespace bix {

// The fill colour of one frame; a blend keeps the alpha of the last pure colour shown.
struct RampColor {
    Color color;
    bool pure = false;
};

// What the pause menu offers for a replay.
struct RetryMenu {
    std::optional<std::string> disclaimer;  // localisation term, none when hidden
    bool enabled = false;                   // Retry and Tutorial
    bool cover = false;                     // the cover over the disabled buttons
    bool operator==(const RetryMenu&) const = default;
};

// What a Retry does with the payment the profile answered.
struct RetryOutcome {
    bool lowerIntentos = false;  // an event attempt is spent
    bool reload = false;         // the scene loads again without the slides
    bool noLivesPopup = false;
    bool shake = false;
    bool operator==(const RetryOutcome&) const = default;
};

// The in-game bar's rules: clock label, colour ramp, pause costs and the replay offer.
class TimeBarRules {
public:
    static constexpr float kFollowPerFrame = 0.39f;  // how far the shown clock moves toward the real one

    // "mm:ss" of the shown clock, rounded up to whole seconds (59.2 shows 01:00).
    static std::string ClockText(float seconds);
    // The older bar's clock: whole seconds rounded half to even, as a plain number.
    static std::string PlainClockText(float seconds);
    static RampColor Ramp(float t, const Color& red, const Color& yellow, const Color& green,
                          float lastAlpha);
    // Seconds the n-th pause from level 1 on costs: the first two are free.
    static float PausePenalty(int timesPaused);
    // Time to the next life as "m:ss" without a leading zero on the minutes.
    static std::string NextLifeText(float seconds);

    static RetryMenu Menu(bool hasProfile, bool shieldLeft, bool lifeLeft, int intentos);
    static RetryOutcome Retry(const std::string& payment, bool eventScene);
};

}  // namespace bix
