#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace bix {

// Where an object can be tapped: a box or a circle in the object's local units, on UI or world
// objects alike. A zero size takes the bounds of a drawable on the same object.
class TapArea : public Component {
public:
    enum class Shape { Box, Circle };
    Shape shape = Shape::Box;
    Vector2 size{0, 0};  // box size; for a circle, size.x is the diameter
    Vector2 offset;

    TapArea() = default;
    TapArea(Shape s, Vector2 sz) : shape(s), size(sz) {}

    // Sorting of the hit: a drawable on the same object lends its layer and order.
    bool useDrawableOrder = true;
    int sortingLayer = 0;
    int sortingOrder = 0;

    void Resolve(Vector2& center, Vector2& sz, int& layer, int& order) const;
    bool ContainsLocal(Vector2 local) const;
};

}  // namespace bix
