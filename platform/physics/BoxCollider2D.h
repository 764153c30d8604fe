/*
 * A rectangular collider given by full width and height around offset; Shape reads the current
 * field values at each call.
 */
#pragma once
#include "platform/physics/Collider2D.h"

namespace bix {

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vector2 size_, bool trigger = false) : size(size_) { isTrigger = trigger; }

    Vector2 size{1, 1};

    ColliderShape2D Shape() const override;
};

}  // namespace bix
