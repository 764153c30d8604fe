/*
 * Turns pointer events into a state and a tint, and clicks into handler calls. Whatever changes
 * state_ then calls Apply, which copies the state's colour to the target drawable. Click runs the
 * named methods first, then the plain functions, with the static current set meanwhile.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/input/TapArea.h"
#include "platform/render/Drawable.h"

namespace bix {

void Button::Awake() {
    if (!tweenTarget) tweenTarget = GetComponent<Drawable>();
    if (!GetComponent<TapArea>()) gameObject().Add<TapArea>();
    Apply();
}

void Button::AddOnClick(Component& target, std::string method, std::optional<int> arg) {
    onClick.push_back({Ref<Component>(&target), std::move(method), arg});
}

// Disabling during a press overrides the pressed state, and the later release is ignored, so the
// disabled tint stays.
void Button::set_isEnabled(bool on) {
    enabled_ = on;
    state_ = on ? State::Normal : State::Disabled;
    Apply();
}

Color Button::currentColor() const {
    switch (state_) {
        case State::Pressed:
            return pressed;
        case State::Disabled:
            return disabled;
        default:
            return normal;
    }
}

void Button::Apply() {
    if (Drawable* d = tweenTarget.get()) d->color = currentColor();
}

// Drops an unfinished press so the button is not tinted as pressed when enabled again; Disabled is
// kept.
void Button::OnDisable() {
    if (state_ == State::Pressed) state_ = State::Normal;
    Apply();
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!enabled_) return;
    state_ = State::Pressed;
    Apply();
}

void Button::OnPointerUp(const PointerEvent&) {
    if (!enabled_) return;
    state_ = State::Normal;
    Apply();
}

void Button::Click() {
    if (!enabled_ || !isActiveAndEnabled()) return;
    // A handler may click another button; restoring the previous value gives the outer click its
    // own current back.
    Ref<Button> previous = current;
    current = Ref<Button>(this);
    // Handlers may destroy this button; copies keep the loop safe.
    auto handlers = onClick;
    auto functions = functions_;
    for (auto& h : handlers) {
        Component* c = h.target.get();
        if (!c) continue;
        c->CallMethod(h.method, h.argument);  // an unknown name is logged there
    }
    for (auto& f : functions) f();
    current = previous;
}

}  // namespace bix
