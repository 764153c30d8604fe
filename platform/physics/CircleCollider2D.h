#pragma once
#include "platform/physics/Collider2D.h"

namespace bix {

// A circle; under a non-uniform scale it keeps the larger of the two axes.
class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius_, bool trigger = false) : radius(radius_) { isTrigger = trigger; }

    float radius = 0.5f;

    ColliderShape2D Shape() const override;
};

}  // namespace bix
