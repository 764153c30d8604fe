#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace bix {

// The lives and shield deadlines, measured on the trusted clock so that moving the device clock
// does not refill lives. Held here in ticks and in the local save as deadline text.
class TimeController : public Component {
public:
    static inline Ref<TimeController> _TimeController;

    int64_t escudos = 0;  // shield deadline; 1000 years ahead is a permanent shield
    int64_t vidas = 0;    // the moment every life is back; now or earlier means full lives

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void McFly(std::string_view key, float seconds);
    float SaberRestante(std::string_view key);
    void SoyGroot(const std::string& valor);
    void WriteTimestamp(std::string_view key);
    int64_t ReadTimestamp(std::string_view key);

    // Now on the trusted clock, in epoch seconds.
    static double Now();
    static int64_t NowTicks();
    // The platform's trusted clock unless a test puts its own in (null restores it).
    static void SetClock(std::function<double()> clock);

    static constexpr float kPermanentShield = 1000;
};

}  // namespace bix
