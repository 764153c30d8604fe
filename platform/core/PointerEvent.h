#pragma once
#include "platform/core/Math.h"

namespace bix {

// A finger or the mouse acting on an object's collider.
struct PointerEvent {
    int pointerId = 0;
    Vector2 screen;  // screen points, origin bottom-left
    Vector3 world;   // through the camera that picked the object
};

}  // namespace bix
