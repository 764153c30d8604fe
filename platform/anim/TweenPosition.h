#pragma once
#include "platform/anim/Tweener.h"
#include "platform/core/Math.h"

namespace bix {

// Local position (or world position with worldSpace).
class TweenPosition : public Tweener {
public:
    Vector3 from, to;
    bool worldSpace = false;

    Vector3 value() const;
    void set_value(Vector3 v);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    // Reuses (or adds) the object's position tween: from where it is now to `pos`, from the start.
    static TweenPosition& Begin(GameObject& go, float duration, Vector3 pos);

protected:
    void OnUpdate(float v) override { set_value(LerpUnclamped(from, to, v)); }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
};

}  // namespace bix
