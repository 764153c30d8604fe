#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Color.h"

namespace bix {

// The bean corner's rules, apart from its screens: the tiers, the wheel's stop, lights and chaser, the
// pot's countdown and stages, the smash taps and the prize the service answers.
struct BeanRules {
    static constexpr int kTiers = 3;    // 0 bronze, 1 silver, 2 gold
    static constexpr int kSectors = 8;  // wheel sectors, 45 degrees each
    static constexpr float kSectorDegrees = 360.0f / kSectors;

    struct Tier {
        const char* nameTerm;  // "Global/BeanBronze", ...
        int hours;             // growth: 3, 6, 9
        const char* art;       // bean drawing
        const char* event;     // the prize's analytics event
        const char* valor;     // its "VALOR"
    };
    static const Tier* TierOf(int tier);   // null for a tier that is not one
    static float GrowthSeconds(int tier);  // (tier + 1) x 10800; 0 for none

    // The wheel. A sector's world angle is where it points, measured so that the pin sits at 210 and
    // the lit window runs from 185 to 235 degrees, both ends in.
    static int SectorTier(int sector);                  // the sectors' tiers round the wheel
    static float SectorAngle(int sector, float wheel);  // world angle of its middle, in [0, 360)
    static bool InWindow(float angle);
    // The wheel angle that puts the middle of `sector` under the pin.
    static float CentreAngle(int sector);
    // The stop of a throw: the listed angle, 10 degrees before it or after it (k = 0, 1, 2), with
    // jitter j in [-2, 2].
    static float StopAngle(float listed, int k, float jitter);
    // How lit a sector is while the wheel turns: rising to 1 at 185, 1 through the window, falling after.
    static float SpinLight(float angle);
    // A sector's colour at light f: its darkened colour brought back towards its own by f, each channel
    // kept within 0..1, alpha 1.
    static Color Lit(const Color& own, const Color& darken, float f);
    // The idle chaser: the sector lit at chaser time t (it wraps at the sector count, so all are lit).
    static int ChaserSector(float t);
    static float ChaserWrap() { return static_cast<float>(kSectors); }
    static constexpr float kChaserSpeed = 2.5f;  // chaser steps per second

    // The pot.
    static std::string Countdown(float secondsLeft);  // "59s", "1m 1s", "1h 0m"
    // The drawing of a bean `secondsLeft` from ripe: 0 just planted, 1 sprouting, 2 in bud, 3 ripe.
    static int Stage(int tier, float secondsLeft);
    static constexpr int kStages = 4;

    // The smash screen: taps counted from 2 (the screen opens at 1); the fifth tap breaks the pot.
    struct Smash {
        bool cracks1 = false, cracks2 = false, breaks = false;
    };
    static Smash SmashAt(int n);

    // The prize the service answers for a ripe bean.
    struct Prize {
        enum class Kind { Zanuis, Item, Paid } kind = Kind::Zanuis;
        bool fresh = false;  // granted by this request ("nuevo"), not a repeat of a kept one
        int zanuis = 0;
        int tipo = -1;
        int idx = -1;
        int Burst() const { return kind == Kind::Paid ? 20 : 0; }  // the pop-up's burst of a paid item
    };
    enum class PrizeState { Prize, Growing, NoBean, Failed };
    static PrizeState ParsePrize(std::string_view reply, Prize& out);
    // The burst of a zanuis prize by tier: 10, 20, 30 coins.
    static int ZanuisBurst(int tier);
    static const char* ProductOf(int tipo);          // the stock list's product word ("Pelo", ...)
    static const char* KindTerm(int tipo, int idx);  // what the pop-up calls the won item
};

}  // namespace bix
