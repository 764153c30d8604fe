#pragma once
#include <functional>

#include "platform/render/ScreenRect.h"
#include "platform/render/Space.h"

namespace bix {

class GameObject;

// What an object inherits from its parents for drawing and picking.
struct WalkState {
    Space space = Space::World;
    bool clipped = false;
    ScreenRect clip;
    float alpha = 1;
    int treeIndex = 0;  // depth-first order: later objects draw over earlier ones
};

// Visits every active object depth-first in sibling order with its inherited state.
void WalkScene(const std::function<void(GameObject&, const WalkState&)>& visit);

}  // namespace bix
