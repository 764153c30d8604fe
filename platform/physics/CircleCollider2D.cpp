/*
 * Passes the radius on unscaled; Collider2D's point test and bounds apply the scale.
 */
#include "platform/physics/CircleCollider2D.h"

namespace bix {

ColliderShape2D CircleCollider2D::Shape() const {
    ColliderShape2D s;
    s.kind = ColliderShape2D::Kind::Circle;
    s.center = offset;
    s.radius = radius;
    return s;
}

}  // namespace bix
