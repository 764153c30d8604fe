/*
 * Blends a drawable's colour channel by channel, alpha included, looking the drawable up afresh at
 * each read and write. With none to be found, reads give white and writes do nothing.
 */
#include "platform/anim/TweenColor.h"

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/render/Drawable.h"

namespace bix {

Drawable* TweenColor::Target() const {
    if (Drawable* d = target.get()) return d;
    return GetComponent<Drawable>();
}

Color TweenColor::value() const {
    Drawable* d = Target();
    return d ? d->color : Color::white();
}

void TweenColor::set_value(Color c) {
    if (Drawable* d = Target()) d->color = c;
}

void TweenColor::OnUpdate(float v) {
    // Curves may overshoot; a colour cannot.
    auto mix = [v](float a, float b) { return Mathf::Clamp01(a + (b - a) * v); };
    set_value({mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)});
}

TweenColor& TweenColor::Begin(GameObject& go, float duration, Color c) {
    auto* t = go.GetComponent<TweenColor>();
    if (!t) t = &go.Add<TweenColor>();
    // Taken before Restart writes to the drawable, so a tween caught halfway carries on from the
    // colour now shown.
    t->from = t->value();
    t->to = c;
    t->duration = duration;
    t->Restart();
    return *t;
}

}  // namespace bix
