/*
 * Advances a factor between 0 and 1 with the frame time and hands the curve's value at that factor
 * to the subclass through OnUpdate. Play sets direction and delay and enables the component; the
 * movement then comes from Update, which passes the frame time to Advance. The factor survives
 * Play and disabling, so playing again goes on from the same point, while Restart and
 * ResetToBeginning first move it to an end.
 */
#include "platform/anim/Tweener.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"

namespace bix {

void Tweener::Play(bool forward) {
    direction_ = forward ? TweenDirection::Forward : TweenDirection::Reverse;
    delayLeft_ = delay;
    // Tells OnEnable, should set_enabled call it, that the delay has already been set here.
    playRequested_ = true;
    set_enabled(true);
    playRequested_ = false;
    // Without a delay the current value shows at once, not from the next Update on.
    if (delayLeft_ <= 0) Sample(factor_);
}

void Tweener::OnEnable() {
    // Enabled directly (not through Play): runs on from where it is, after its delay.
    if (!playRequested_) delayLeft_ = delay;
}

void Tweener::ResetToBeginning() {
    factor_ = direction_ == TweenDirection::Forward ? 0.0f : 1.0f;
    delayLeft_ = delay;
    Sample(factor_);
}

void Tweener::Restart() {
    direction_ = TweenDirection::Forward;
    ResetToBeginning();
    Play(true);
}

void Tweener::set_tweenFactor(float f) {
    factor_ = Mathf::Clamp01(f);
    Sample(factor_);
}

void Tweener::Sample(float factor) {
    // The clamp covers the factor, not the curve's result, which may leave 0..1; a subclass that
    // cannot take that must clamp it itself.
    OnUpdate(curve.Evaluate(Mathf::Clamp01(factor)));
}

void Tweener::Update() {
    Advance(ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Tweener::Advance(float dt) {
    if (dt <= 0) return;
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        dt = -delayLeft_;  // the part of the frame after the delay moves the tween
        delayLeft_ = 0;
    }
    float step = duration > 0 ? dt / duration : 1.0f;
    float f = factor_ + (direction_ == TweenDirection::Forward ? step : -step);
    bool finished = false;
    switch (style) {
        case TweenStyle::Once:
            if (f >= 1 || f <= 0) {
                f = Mathf::Clamp01(f);
                finished = true;
            }
            break;
        case TweenStyle::Loop:
            // The fraction is kept: 1.25 becomes 0.25, and in reverse -0.25 becomes 0.75. With no
            // duration the end is held, as the fraction of 1 would be 0, the start.
            if (duration <= 0)
                f = direction_ == TweenDirection::Forward ? 1.0f : 0.0f;
            else
                f -= std::floor(f);
            break;
        case TweenStyle::PingPong:
            if (duration <= 0) {
                f = direction_ == TweenDirection::Forward ? 1.0f : 0.0f;
                break;
            }
            // Folds the overshoot back and turns round at each end: 1.3 becomes 0.7 in reverse,
            // while a long step to 2.5 becomes -0.5, then 0.5, going forward again.
            while (f > 1 || f < 0) {
                if (f > 1)
                    f = 2 - f;
                else
                    f = -f;
                direction_ =
                    direction_ == TweenDirection::Forward ? TweenDirection::Reverse : TweenDirection::Forward;
            }
            break;
    }
    factor_ = f;
    Sample(factor_);
    if (finished) Finish();
}

void Tweener::Finish() {
    // Disabled first, so a handler may play it again.
    set_enabled(false);
    // A handler may destroy this tween; the reference shows it, and no member may be touched after
    // that.
    Ref<Tweener> self(this);
    onFinished.Raise(*this);
    if (!self) return;
    if (!callWhenFinished.empty()) {
        if (GameObject* target = eventReceiver.get())
            target->SendMessage(callWhenFinished);
        else
            gameObject().SendMessage(callWhenFinished);
    }
}

// Returns how many tweens were played. Group 0 also takes in those whose tweenGroup was left at
// its default.
int Tweener::PlayGroup(GameObject& root, int group, bool forward, bool includeChildren) {
    std::vector<Tweener*> tweens;
    if (includeChildren)
        root.GetComponentsInChildren(tweens, true);
    else
        tweens = root.GetComponents<Tweener>();
    int n = 0;
    for (Tweener* t : tweens)
        if (t->tweenGroup == group) {
            t->Play(forward);
            ++n;
        }
    return n;
}

const MethodTable& Tweener::Methods() const {
    // Buttons and animation events drive tweens by name.
    static const auto table = MethodTable::Of<Tweener>({{"PlayForward", &Tweener::PlayForward},
                                                        {"PlayReverse", &Tweener::PlayReverse},
                                                        {"Toggle", &Tweener::Toggle},
                                                        {"ResetToBeginning", &Tweener::ResetToBeginning},
                                                        {"Restart", &Tweener::Restart}});
    return table;
}

}  // namespace bix
