/*
 * Pure functions behind the scrolling, dragging, tapping, zooming and fading of both maps. They
 * work only from their arguments and the header's constants and keep no state, so the caller
 * stores a result and passes it back on the next frame.
 */
#include "game/islands/IslandsMapRules.h"

#include <algorithm>
#include <cmath>

namespace bix::IslandsMapRules {

float DecayInertia(float inertia, float dt) {
    // The decay is 50 a second: over a 0.02 s frame an inertia of 3 falls to 2, and one of 0.5
    // stops at 0.
    const float step = kInertiaDecay * dt;
    if (inertia > 0) return std::max(0.0f, inertia - step);  // stops at 0, never turns back
    if (inertia < 0) return std::min(0.0f, inertia + step);
    return 0;
}

float ClampScroll(float y, float y1) {
    // The inner max keeps the upper bound from dropping below the lower one, which std::clamp does
    // not allow.
    return std::clamp(y, 0.0f, std::max(0.0f, y1));
}

ScrollState Step(ScrollState s, float y1, float dt) {
    if (s.inertia != 0) {
        s.y += s.inertia * kUnitsPerWorld;
        s.inertia = DecayInertia(s.inertia, dt);
    }
    s.y = ClampScroll(s.y, y1);
    return s;
}

bool DragStarts(float mousey1, float mousey2, int islands) {
    return std::fabs(mousey2 - mousey1) > kDragThreshold && islands > kDragIslands;
}

float DragY(float y0, float mousey1, float mousey2) {
    return y0 + (mousey2 - mousey1) * kUnitsPerWorld;
}

int HitIsland(const std::vector<Vector2>& islands, Vector2 pointer) {
    for (size_t i = 0; i < islands.size(); ++i)
        if (std::fabs(islands[i].x - pointer.x) < kTapReach &&
            std::fabs(islands[i].y - pointer.y) < kTapReach)
            return static_cast<int>(i);
    return -1;
}

Vector3 ZoomTarget(Vector3 p) {
    // An island at (100, -500) scales to (160, -800), drops to (160, -945) and is negated to
    // (-160, 945).
    return (p * kZoomScale - Vector3(0, kZoomLift, 0)) * -1.0f;
}

Vector3 CameraTarget(Vector3 p) {
    // An island at (100, 200) gives (180, -441), since 1.8 * (200 - 445) is -441.
    return {kCameraScale * p.x, kCameraScale * (p.y - kCameraDrop), 0};
}

float FadeStep(float current, float target, float speed) {
    if (std::fabs(target - current) <= speed) return target;
    return current < target ? current + speed : current - speed;
}

QuadCorners TopQuad(Color top, Color mid) {
    return {top, top, mid, mid};
}
QuadCorners BottomQuad(Color mid, Color bot) {
    return {mid, mid, bot, bot};
}

}  // namespace bix::IslandsMapRules
