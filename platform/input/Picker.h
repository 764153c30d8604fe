#pragma once
#include <vector>

#include "platform/core/Math.h"

namespace bix {

class GameObject;
class TapArea;

// Finds what a screen point touches: tap areas under it, UI before world, then by sorting layer,
// sorting order and place in the tree, the one drawn on top first. Clipped areas are not hit.
class Picker {
public:
    static std::vector<TapArea*> HitsAt(Vector2 screen);
    static GameObject* Pick(Vector2 screen);
    // The screen point at the centre of an object's tap area (for scripted taps); false if it has none.
    static bool CenterOf(GameObject& go, Vector2& screen);
};

}  // namespace bix
