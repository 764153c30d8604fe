/*
 * Turns seconds left and experience counts into the texts and widths a bar draws, keeping no state
 * between calls. Seconds are rounded up, so a countdown reads 1s until nothing is left.
 */
#include "core/ui/TopBarText.h"

#include <algorithm>
#include <cmath>

namespace bix {

std::string TopBarText::Shield(double shieldSeconds, std::string_view language) {
    const long long a = static_cast<long long>(std::ceil(shieldSeconds));
    const long long b = a / 60;  // whole minutes
    const long long h = b / 60;
    // 7505 seconds give h 2, m 5 and s 5, printed as "2h 5m": seconds are dropped from one hour
    // up.
    const long long m = b - 60 * h;
    const long long s = a - 60 * b;
    if (h > 730) return language == "Spanish" ? "Ilimitadas" : "Unlimited";
    if (h <= 0 && m <= 0) return std::to_string(s) + "s";
    if (h <= 0) return std::to_string(m) + "m " + std::to_string(s) + "s";
    return std::to_string(h) + "h " + std::to_string(m) + "m";
}

LivesCountdown TopBarText::NextLife(double toNextLife, double recharge_time) {
    LivesCountdown out;
    // Keeps clamp's bounds in order and the division below away from zero.
    if (recharge_time <= 0) recharge_time = 1;
    const double left = std::clamp(toNextLife, 0.0, recharge_time);
    const long long c = static_cast<long long>(std::ceil(left));
    // With 725 left of 1800, m is 12 and s is 5: the text is "12m5s" and the fill 1 - 720/1800 =
    // 0.6.
    const long long m = c / 60;
    const long long s = c - 60 * m;
    out.text = m <= 0 ? std::to_string(s) + "s" : std::to_string(m) + "m" + std::to_string(s) + "s";
    // True only in the first second of a full countdown.
    out.flash = c == static_cast<long long>(std::ceil(recharge_time));
    // The fill grows a minute at a time, as the text does.
    out.fill = static_cast<float>(1.0 - (m * 60.0) / recharge_time);
    out.fill = std::clamp(out.fill, 0.0f, 1.0f);
    return out;
}

float TopBarText::ExpFill(float maxW, int used, int needed) {
    if (needed == 0) return used > 0 ? maxW : 0.0f;
    const float w = maxW * static_cast<float>(used) / static_cast<float>(needed);
    if (std::isnan(w)) return 0;
    return std::min(w, maxW);
}

}  // namespace bix
