/*
 * Clamps the value, stores it and passes it to the sprite's fill.
 */
#include "platform/ui/ProgressFill.h"

#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"

namespace bix {

void ProgressFill::Awake() {
    if (!fill) fill = GetComponent<Sprite>();
    Apply();
}

void ProgressFill::set_value(float v) {
    // Clamping before comparing means that setting 1.5 on a full bar raises no event.
    v = Mathf::Clamp01(v);
    if (v == value_) return;
    value_ = v;
    Apply();
    onChange.Raise(v);
}

void ProgressFill::Apply() {
    if (Sprite* s = fill.get()) {
        s->fill = vertical ? Sprite::Fill::Vertical : Sprite::Fill::Horizontal;
        s->fillAmount = value_;
    }
}

}  // namespace bix
