#pragma once
#include "platform/anim/Tweener.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"

namespace bix {

class Drawable;

// The colour of a drawable: `target`, or the first drawable on the tween's own object.
class TweenColor : public Tweener {
public:
    Color from = Color::white(), to = Color::white();
    Ref<Drawable> target;

    Color value() const;
    void set_value(Color c);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    static TweenColor& Begin(GameObject& go, float duration, Color c);

protected:
    void OnUpdate(float v) override;
    Drawable* Target() const;
};

}  // namespace bix
