#pragma once
#include <string>

#include "platform/core/Math.h"

namespace bix {

class PhotoBix;
class Transform;

// Builds a photo card of the given size (world units in the game, UI pixels in the slides) with its
// drawing orders starting at `order`.
PhotoBix& MakePhotoBix(Transform* parent, const std::string& name, Vector3 at, Vector2 size, int order);

}  // namespace bix
