#pragma once
#include "platform/core/Math.h"

namespace bix {

// Where a drawable's transform is measured: world units through the camera, or UI pixels of a
// 1920-high screen (everything below a UIRoot).
enum class Space { World, UI };

Vector2 SpaceToScreen(Space s, Vector3 p);
Vector3 ScreenToSpace(Space s, Vector2 screen);
float SpaceScale(Space s);  // screen pixels per unit

}  // namespace bix
