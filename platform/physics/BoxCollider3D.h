#pragma once
#include "platform/physics/Collider2D.h"

namespace bix {

// A box volume of a 3D scene piece. The game is flat, so it takes part in the 2D world through its
// footprint on the x/y plane; depth (z) is kept for the record and ignored by contacts.
class BoxCollider3D : public Collider2D {
public:
    BoxCollider3D() = default;
    explicit BoxCollider3D(Vector3 size_, bool trigger = true) : size(size_) { isTrigger = trigger; }

    Vector3 center;
    Vector3 size{1, 1, 1};

    ColliderShape2D Shape() const override;
};

}  // namespace bix
