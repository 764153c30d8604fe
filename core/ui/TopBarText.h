#pragma once
#include <string>
#include <string_view>

namespace bix {

// What the lives block of the top bar shows while lives recharge.
struct LivesCountdown {
    std::string text;    // "12m5s", "45s"
    float fill = 1;      // share of the lives fill's full width
    bool flash = false;  // a life was just spent: the heart gives a light pulse
};

// The texts and fill widths of the top bar, kept apart from the widgets so the rules read as a table.
class TopBarText {
public:
    // Shield time left: "45s", "5m 3s", "2h 5m"; past 730 hours "Unlimited" ("Ilimitadas" in Spanish).
    static std::string Shield(double shieldSeconds, std::string_view language);

    // The countdown to the next single life (the profile's get_next_life), out of recharge_time.
    static LivesCountdown NextLife(double toNextLife, double recharge_time);

    // Experience fill width: maxW x used / needed, capped at maxW; 0 when nothing is needed yet (0/0).
    static float ExpFill(float maxW, int used, int needed);
};

}  // namespace bix
