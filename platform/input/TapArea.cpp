/*
 * Works out an object's tap shape and tests points against it in local units. ContainsLocal takes
 * its shape from Resolve, which fills in sorting and missing sizes from a drawable on the same
 * object.
 */
#include "platform/input/TapArea.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Drawable.h"

namespace bix {

void TapArea::Resolve(Vector2& center, Vector2& sz, int& layer, int& order) const {
    center = offset;
    sz = size;
    layer = sortingLayer;
    order = sortingOrder;
    const Drawable* d = gameObject().GetComponent<Drawable>();
    if (d && useDrawableOrder) {
        layer = d->sortingLayer;
        order = d->sortingOrder;
    }
    if ((sz.x <= 0 || sz.y <= 0) && d) {
        Vector2 c, s;
        if (d->LocalBounds(c, s)) {
            center = c + offset;
            // Each side is filled separately: a box of (50, 0) on an 80 by 20 drawable becomes 50
            // by 20.
            if (sz.x <= 0) sz.x = s.x;
            if (sz.y <= 0) sz.y = shape == Shape::Circle ? s.x : s.y;
        }
    }
}

bool TapArea::ContainsLocal(Vector2 p) const {
    Vector2 c, s;
    int l, o;
    Resolve(c, s, l, o);
    Vector2 d = p - c;
    // Compares squares: diameter 10 gives 25, the radius squared.
    if (shape == Shape::Circle) return d.x * d.x + d.y * d.y <= s.x * s.x * 0.25f;
    return std::fabs(d.x) <= s.x * 0.5f && std::fabs(d.y) <= s.y * 0.5f;
}

}  // namespace bix
