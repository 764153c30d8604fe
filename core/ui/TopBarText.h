#pragma once
#include <string>
#include <string_view>

namespace bix {

// What the lives block of the top bar shows while lives recharge.
struct LivesCountdown {
    std::string text;  // "12m5s", "45s"
    float fill = 1;    // share of the lives fill's full width
    bool flash = false;  // a life was just spent: the heart gives a light pulse
};

// The texts and fill widths of the top bar, kept apart from the widgets so the rules read as a table.
class TopBarText {
public:
    // Shield time left: "45s", "5m 3s", "2h 5m"; past 730 hours "Unlimited" ("Ilimitadas" in Spanish).
    static std::string Shield(double shieldSeconds, std::string_view language);

    // Time to the next life. next_vida counts down to full lives, one life per recharge_time seconds,
    // so the next life is what is left of the last started recharge.
    static LivesCountdown NextLife(double next_vida, int vidas, int max, double recharge_time);

    // Experience fill width: maxW x used / needed, capped at maxW; 0 when nothing is needed yet (0/0).
    static float ExpFill(float maxW, int used, int needed);
};

}  // namespace bix
