/*
 * Rejects on the first failed condition. A layer outside 0..31 has no bit, so it fails even the
 * full mask.
 */
#include "platform/physics/ContactFilter2D.h"

#include "platform/core/GameObject.h"

namespace bix {

bool ContactFilter2D::Matches(const GameObject& other) const {
    if (!tag.empty() && other.tag != tag) return false;
    if (!name.empty() && other.name != name) return false;
    return (layerMask & LayerBit(other.layer)) != 0;
}

}  // namespace bix
