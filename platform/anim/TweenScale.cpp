/*
 * Reads and writes the object's local scale for the tween, and starts a reused or newly added one
 * from the scale the object has now.
 */
#include "platform/anim/TweenScale.h"

#include "platform/core/GameObject.h"

namespace bix {

Vector3 TweenScale::value() const {
    return transform().localScale;
}
void TweenScale::set_value(Vector3 v) {
    transform().localScale = v;
}

TweenScale& TweenScale::Begin(GameObject& go, float duration, Vector3 scale) {
    auto* t = go.GetComponent<TweenScale>();
    if (!t) t = &go.Add<TweenScale>();
    t->from = t->value();
    t->to = scale;
    t->duration = duration;
    t->Restart();
    return *t;
}

}  // namespace bix
