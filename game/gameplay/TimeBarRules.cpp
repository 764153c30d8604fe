/*
 * Works out the bar's texts, colours, pause costs and replay choices from the arguments alone,
 * keeping no state between calls, so the caller applies each result itself.
 */
#include "game/gameplay/TimeBarRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bix {
namespace {
std::string Two(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}
Color Blend(const Color& a, const Color& b, float f, float alpha) {
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, alpha};
}
}  // namespace

// Rounds up before splitting: 75.2 becomes 76, which is 1 minute and 16 seconds, "01:16".
std::string TimeBarRules::ClockText(float seconds) {
    // A clock pushed below zero by an error shows 00:00 until the game ends on the next frame.
    int s = std::max(0, static_cast<int>(std::ceil(seconds)));
    if (s < 60) return "00:" + Two(s);
    int minutes = s / 60;
    return Two(minutes) + ":" + Two(s - 60 * minutes);
}

RampColor TimeBarRules::Ramp(float t, const Color& red, const Color& yellow, const Color& green,
                             float lastAlpha) {
    if (t >= 0.9f) return {green, true};
    // Doubling stretches 0.4 to 0.9 over the whole blend: t = 0.65 gives 0.5, half yellow and half
    // green.
    if (t > 0.4f) return {Blend(yellow, green, (t - 0.4f) * 2.0f, lastAlpha), false};
    // Dividing by the band's width reaches full yellow at 0.4, where the branch above starts, so
    // the colour doesn't jump.
    if (t > 0.25f) return {Blend(red, yellow, (t - 0.25f) / 0.15f, lastAlpha), false};
    return {red, true};
}

float TimeBarRules::PausePenalty(int timesPaused) {
    // The third pause costs 1 second, the fourth 2.
    return timesPaused >= 3 ? static_cast<float>(timesPaused - 2) : 0.0f;
}

// Rounds down, unlike ClockText: 125.9 becomes 125, "2:05".
std::string TimeBarRules::NextLifeText(float seconds) {
    int total = std::max(0, static_cast<int>(std::floor(seconds)));
    int minutes = total / 60;
    return std::to_string(minutes) + ":" + Two(total - 60 * minutes);
}

RetryMenu TimeBarRules::Menu(bool hasProfile, bool shieldLeft, bool lifeLeft, int intentos) {
    if (!hasProfile) return {"Global/RetryError", false, true};
    if (shieldLeft) return {std::nullopt, true, false};
    // Zero intentos still allows a replay without a life; with 2 and no life the warning below
    // applies.
    if (lifeLeft || intentos == 0) return {"Global/RetryDisclaimer", true, false};
    return {"Global/RetryWarning", false, true};
}

RetryOutcome TimeBarRules::Retry(const std::string& payment, bool eventScene) {
    RetryOutcome o;
    if (payment == "Bloqueo") {
        o.noLivesPopup = !eventScene;
        o.shake = true;
        return o;
    }
    o.reload = true;
    o.lowerIntentos = eventScene && payment == "intentos";
    return o;
}

std::string TimeBarRules::PlainClockText(float seconds) {
    // Halves go to the even number under the default rounding mode: 2.5 gives "2", 3.5 gives "4".
    return std::to_string(static_cast<long long>(std::nearbyint(seconds)));
}

}  // namespace bix
