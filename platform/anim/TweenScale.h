/*
 * Declares a tween of the local scale, whose default ends both leave the object at its normal
 * size.
 */
#pragma once
#include "platform/anim/Tweener.h"
#include "platform/core/Math.h"

namespace bix {

class TweenScale : public Tweener {
public:
    Vector3 from = Vector3::one(), to = Vector3::one();

    Vector3 value() const;
    void set_value(Vector3 v);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    static TweenScale& Begin(GameObject& go, float duration, Vector3 scale);

protected:
    // Not clamped: from 1 to 2, a curve value of 1.1 gives 2.1.
    void OnUpdate(float v) override { set_value(from + (to - from) * v); }
};

}  // namespace bix
