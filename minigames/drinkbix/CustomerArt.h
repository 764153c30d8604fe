#pragma once
#include "platform/core/Math.h"

namespace bix {

class GameObject;
class Label;
class Sprite;
class Transform;

// The drawing of one customer and its wish bubble, shared by the bar and the how-to-play slides.
// Sizes are in world units times `unit` (1 in the bar, UI pixels per world unit on the slides).
class CustomerArt {
public:
    struct Parts {
        GameObject* root = nullptr;
        GameObject* smallCup = nullptr;
        GameObject* bigCup = nullptr;
        GameObject* number = nullptr;
        Label* count = nullptr;
        Sprite *patchLeft = nullptr, *patchRight = nullptr, *earLeft = nullptr, *earRight = nullptr,
               *hair = nullptr, *timer = nullptr, *timerTop = nullptr;
    };
    static Parts Build(Transform* parent, const char* name, Vector3 at, float unit, int order);
};

}  // namespace bix
