#pragma once
#include "platform/anim/Tweener.h"
#include "platform/core/Ref.h"

namespace bix {

class AlphaGroup;
class Drawable;

// Opacity: of `group` or `target` when set, else of the object's AlphaGroup (a whole panel), else of
// its first drawable.
class TweenAlpha : public Tweener {
public:
    float from = 1, to = 1;
    Ref<AlphaGroup> group;
    Ref<Drawable> target;

    float value() const;
    void set_value(float a);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    static TweenAlpha& Begin(GameObject& go, float duration, float alpha);

protected:
    void OnUpdate(float v) override;
};

}  // namespace bix
