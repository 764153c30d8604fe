/*
 * Turns an object by writing interpolated Euler angles straight to its transform, so going from
 * 350 to 10 runs back through 180 and not across 0.
 */
#include "platform/anim/TweenRotation.h"

#include "platform/core/GameObject.h"

namespace bix {

Vector3 TweenRotation::value() const {
    return transform().localEulerAngles;
}
void TweenRotation::set_value(Vector3 v) {
    transform().localEulerAngles = v;
}

TweenRotation& TweenRotation::Begin(GameObject& go, float duration, Vector3 euler) {
    auto* t = go.GetComponent<TweenRotation>();
    if (!t) t = &go.Add<TweenRotation>();
    t->from = t->value();
    t->to = euler;
    t->duration = duration;
    t->Restart();
    return *t;
}

}  // namespace bix
