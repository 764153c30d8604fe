#pragma once
#include "platform/anim/Tweener.h"
#include "platform/core/Math.h"

namespace bix {

// Local Euler angles in degrees, interpolated as numbers, so 0 to 720 turns twice.
class TweenRotation : public Tweener {
public:
    Vector3 from, to;

    Vector3 value() const;
    void set_value(Vector3 v);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    static TweenRotation& Begin(GameObject& go, float duration, Vector3 euler);

protected:
    void OnUpdate(float v) override { set_value(from + (to - from) * v); }
};

}  // namespace bix
