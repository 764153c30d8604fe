/*
 * Moves an object between two points, in local or world space as worldSpace says at each read and
 * write.
 */
#include "platform/anim/TweenPosition.h"

#include "platform/core/GameObject.h"

namespace bix {

Vector3 TweenPosition::value() const {
    return worldSpace ? transform().position() : transform().localPosition;
}

void TweenPosition::set_value(Vector3 v) {
    if (worldSpace)
        transform().set_position(v);
    else
        transform().localPosition = v;
}

// `pos` is taken in the space a reused tween is set to; a newly added one is local.
TweenPosition& TweenPosition::Begin(GameObject& go, float duration, Vector3 pos) {
    auto* t = go.GetComponent<TweenPosition>();
    if (!t) t = &go.Add<TweenPosition>();
    t->from = t->value();
    t->to = pos;
    t->duration = duration;
    t->Restart();
    return *t;
}

}  // namespace bix
