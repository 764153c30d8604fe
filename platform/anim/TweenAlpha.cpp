/*
 * Fades an opacity by writing the interpolated value to the first of four places that exists: the
 * set group, the set drawable, then the object's own group or drawable. Reading and writing go
 * down the same order, so Begin starts from the opacity it will go on to change.
 */
#include "platform/anim/TweenAlpha.h"

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/render/AlphaGroup.h"
#include "platform/render/Drawable.h"

namespace bix {

float TweenAlpha::value() const {
    if (AlphaGroup* g = group.get()) return g->alpha;
    if (Drawable* d = target.get()) return d->alpha();
    if (auto* g = GetComponent<AlphaGroup>()) return g->alpha;
    if (auto* d = GetComponent<Drawable>()) return d->alpha();
    return 1;
}

void TweenAlpha::set_value(float a) {
    // A curve value of 1.1 on a fade from 0 to 1 still leaves the opacity at 1.
    a = Mathf::Clamp01(a);
    if (AlphaGroup* g = group.get())
        g->alpha = a;
    else if (Drawable* d = target.get())
        d->set_alpha(a);
    else if (auto* g2 = GetComponent<AlphaGroup>())
        g2->alpha = a;
    else if (auto* d2 = GetComponent<Drawable>())
        d2->set_alpha(a);
}

void TweenAlpha::OnUpdate(float v) {
    set_value(from + (to - from) * v);
}

TweenAlpha& TweenAlpha::Begin(GameObject& go, float duration, float alpha) {
    auto* t = go.GetComponent<TweenAlpha>();
    if (!t) t = &go.Add<TweenAlpha>();
    t->from = t->value();
    t->to = alpha;
    t->duration = duration;
    t->Restart();
    return *t;
}

}  // namespace bix
