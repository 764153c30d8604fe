/*
 * A value rectangle for clipping and hit tests, with left and bottom edges inside and right and
 * top edges outside.
 */
#pragma once
#include <algorithm>

#include "platform/core/Math.h"

namespace bix {

// Axis-aligned rectangle in screen points (origin bottom-left).
struct ScreenRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    bool empty() const { return w <= 0 || h <= 0; }
    ScreenRect Intersect(const ScreenRect& o) const {
        float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        float x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
        // Disjoint rectangles clamp to zero size: spans 0-10 and 20-30 give w 0, so empty() holds.
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    bool operator==(const ScreenRect&) const = default;
};

}  // namespace bix
