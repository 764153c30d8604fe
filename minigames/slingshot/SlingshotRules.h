#pragma once
#include <vector>

#include "platform/core/Math.h"

namespace bix {

// A row of the game's own difficulty table and the levels it applies to.
struct NivelesTirachinas {
    int aciertosNivel = 0;    // hits needed
    float tiempoAcierto = 0;  // seconds added per hit
    float tiempoError = 0;    // seconds removed per error
    std::vector<int> L_NivelesAplicacion;
    float cadenciaDisparo = 1;  // seconds between shots
    float velocidadPj = 1;      // the rider's speed factor
    float velocidadBalas = 1;   // bullet speed, units per second
    float cadenciaMonedas = 1;  // seconds between checks of the rescue pickup
    float cadenciaEscudo = 1;   // seconds the shield lasts
    bool spawnEscudo = false;   // shield pickups may come
};

// How a bullet's art is posed for the side it flies from.
struct BulletPose {
    Vector3 scale;
    Vector3 euler;
};

// The slingshot game's pure rules.
class SlingshotRules {
public:
    static constexpr int kTopLevel = 21;

    // The highest level any row lists.
    static int MaxLevel(const std::vector<NivelesTirachinas>& rows);
    // Index of the first row listing `nivel`, or `current` when none does.
    static int RowFor(const std::vector<NivelesTirachinas>& rows, int nivel, int current);
    // The bullet to fire from a draw `start`: the first free one from there on, else from the list's
    // start up to the draw; -1 when every bullet is in flight.
    static int FreeBullet(const std::vector<bool>& inFlight, int start);
    // A launcher left of the middle fires to the right.
    static bool FiresRight(float launcherX) { return launcherX < 0; }
    static BulletPose Pose(bool firesRight, bool rotacion);
    // Whether a bullet at x has reached its limit in its direction.
    static bool ReachedLimit(float x, bool right, float limit) { return right ? x >= limit : x <= limit; }
    // Where the dispenser puts a collected rescue pickup.
    static Vector2 PickupPlace(Vector2 dispenser, Vector2 rider, float dist, float speedPJ, float minY,
                               float maxY);
    // The level after a level-up: no higher than the table's top, and never past 21.
    static int ClampLevel(int nivel, int maxLevel);
    // Whether the rider turns this frame: riding down at or below minY, or up at or above maxY.
    static bool TurnsAtIsland(float y, float speedPJ, float minY, float maxY);
};

}  // namespace bix
