/*
 * Projects the four corners of the clip area to the screen and returns the upright rectangle
 * around them, so a tilted clip covers more than its own area.
 */
#include "platform/render/Clip.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace bix {

ScreenRect Clip::ScreenBounds(Space space) const {
    const Transform& t = gameObject().transform();
    Vector2 h = size * 0.5f;
    Vector2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    // Inverted limits let the first corner set all four.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vector2 c : corners) {
        Vector2 p = SpaceToScreen(space, t.TransformPoint(Vector3(c + offset)));
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace bix
