#include "minigames/slingshot/SlingshotRules.h"

#include <algorithm>

namespace bix {

int SlingshotRules::MaxLevel(const std::vector<NivelesTirachinas>& rows) {
    int top = 0;
    for (const auto& r : rows)
        for (int l : r.L_NivelesAplicacion) top = std::max(top, l);
    return top;  // the highest level listed
}

int SlingshotRules::RowFor(const std::vector<NivelesTirachinas>& rows, int nivel, int current) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (std::ranges::find(rows[i].L_NivelesAplicacion, nivel) != rows[i].L_NivelesAplicacion.end())
            return static_cast<int>(i);
    return current;  // a level listed in no row keeps the row in force
}

int SlingshotRules::FreeBullet(const std::vector<bool>& inFlight, int start) {
    const int n = static_cast<int>(inFlight.size());
    if (n == 0) return -1;
    start = std::clamp(start, 0, n - 1);
    for (int i = start; i < n; ++i)
        if (!inFlight[static_cast<size_t>(i)]) return i;
    for (int i = 0; i < start; ++i)
        if (!inFlight[static_cast<size_t>(i)]) return i;
    return -1;  // every bullet in flight: no shot this time
}

BulletPose SlingshotRules::Pose(bool firesRight, bool rotacion) {
    if (firesRight)
        return rotacion ? BulletPose{{-1.5f, 1.5f, 1.5f}, {0, -180, 90}}
                        : BulletPose{{-1, 1, 1}, {0, 0, -90}};  // left launcher
    return rotacion ? BulletPose{{1.5f, 1.5f, 1.5f}, {0, -180, -90}}
                    : BulletPose{{1, 1, 1}, {0, 0, 90}};  // right launcher
}

Vector2 SlingshotRules::PickupPlace(Vector2 dispenser, Vector2 rider, float dist, float speedPJ, float minY,
                                    float maxY) {
    const float dir = speedPJ >= 0 ? 1.0f : -1.0f;
    const bool near = dispenser.y - rider.y < dist;
    Vector2 at = near ? Vector2{rider.x, rider.y + dist * dir} : dispenser;
    if (at.y < minY || at.y > maxY)  // off the ride: behind the rider instead
        at = near ? Vector2{rider.x, rider.y - dist * dir} : rider;
    return at;
}

int SlingshotRules::ClampLevel(int nivel, int maxLevel) {
    nivel = std::min(nivel, maxLevel);             // levels stop rising at the table's top
    return nivel > kTopLevel ? kTopLevel : nivel;  // and never pass 21
}

bool SlingshotRules::TurnsAtIsland(float y, float speedPJ, float minY, float maxY) {
    return speedPJ < 0 ? y <= minY : y >= maxY;  // each island turns the rider back
}

}  // namespace bix
