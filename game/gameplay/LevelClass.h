#pragma once

namespace bix {

// One row of a game's level table. Row 0 is the demo level, played without the clock.
struct LevelClass {
    int aciertosNecesarios = 1;  // hits to leave the level
    float tiempoAcierto = 0;     // seconds added per hit
    float tiempoError = 0;       // seconds removed per error
    bool operator==(const LevelClass&) const = default;
};

}  // namespace bix
