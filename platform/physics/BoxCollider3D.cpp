/*
 * Flattens the volume to its x/y rectangle, adding the inherited offset to its centre.
 */
#include "platform/physics/BoxCollider3D.h"

namespace bix {

ColliderShape2D BoxCollider3D::Shape() const {
    ColliderShape2D s;
    s.kind = ColliderShape2D::Kind::Box;
    s.center = Vector2(center.x, center.y) + offset;
    s.halfSize = Vector2(size.x, size.y) * 0.5f;
    return s;
}

}  // namespace bix
