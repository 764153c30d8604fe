/*
 * Describes the box unscaled; a size of 1 by 1 gives half extents of 0.5.
 */
#include "platform/physics/BoxCollider2D.h"

namespace bix {

ColliderShape2D BoxCollider2D::Shape() const {
    ColliderShape2D s;
    s.kind = ColliderShape2D::Kind::Box;
    s.center = offset;
    s.halfSize = size * 0.5f;
    return s;
}

}  // namespace bix
