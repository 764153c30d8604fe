#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace bix {

class GameObject;

// Eases an object's local position to a target on unscaled time, then switches itself off and calls
// onFinished. Begin() reuses the one already on the object.
class SpringPanel : public Component {
public:
    Vector3 target;
    float strength = 10;          // higher arrives sooner
    float arriveDistance = 0.5f;  // snaps when this close (UI units)
    std::function<void()> onFinished;

    static SpringPanel& Begin(GameObject& go, Vector3 target, float strength);
    void Step(float dt);  // one easing step (Update runs it with the frame's unscaled time)
    void Update() override;
};

}  // namespace bix
