/*
 * Moves an object's local position by a share of the remaining distance on each step, then snaps
 * to the target and switches off once close. Begin clears onFinished even on a spring it reuses,
 * so callers set their callback on the reference it returns.
 */
#include "platform/ui/SpringPanel.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace bix {

SpringPanel& SpringPanel::Begin(GameObject& go, Vector3 target, float strength) {
    SpringPanel* sp = go.GetComponent<SpringPanel>();
    if (!sp) sp = &go.Add<SpringPanel>();
    sp->target = target;
    sp->strength = strength;
    sp->onFinished = nullptr;
    sp->set_enabled(true);
    return *sp;
}

void SpringPanel::Update() {
    Step(static_cast<float>(Time::unscaledDeltaTime()));
}

void SpringPanel::Step(float dt) {
    Vector3& p = transform().localPosition;
    // Exponential approach: the same path whatever the frame rate.
    float k = 1.0f - std::exp(-strength * dt);
    p = p + (target - p) * k;
    if ((target - p).magnitude() <= arriveDistance) {
        p = target;
        set_enabled(false);
        // Moved out and cleared before the call, so a callback that calls Begin again can set a
        // new onFinished without losing it.
        if (auto done = std::move(onFinished)) {
            onFinished = nullptr;
            done();
        }
    }
}

}  // namespace bix
