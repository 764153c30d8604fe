#pragma once
#include <functional>
#include <string>

#include "platform/anim/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;

enum class TweenStyle { Once, Loop, PingPong };
enum class TweenDirection { Forward, Reverse };

// Moves a value from `from` (factor 0) to `to` (factor 1) over `duration` seconds through `curve`.
// A tween runs while it is enabled: playing enables it, and a Once tween disables itself at the end of
// its direction and then reports that it finished. A new tween waits until it is played. Playing the other
// way starts from the current point, so a half-open panel closes from where it is.
class Tweener : public Component {
public:
    Tweener() { set_enabled(false); }  // waits to be played (or enabled)

    float duration = 1;
    float delay = 0;  // waited at each play before moving
    TweenStyle style = TweenStyle::Once;
    AnimationCurve curve = AnimationCurve::Linear();
    bool ignoreTimeScale = false;  // runs on unscaled time: goes on while the game is paused
    int tweenGroup = 0;            // PlayGroup plays every tween of one group together

    // Finished callbacks: subscribers, and a method called by name on a target object.
    Event<Tweener&> onFinished;
    Ref<GameObject> eventReceiver;
    std::string callWhenFinished;

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    void Toggle() { Play(direction_ == TweenDirection::Reverse); }
    // Back to the start of the current direction, applied at once; the delay is waited again.
    void ResetToBeginning();
    // From the start, forward.
    void Restart();

    float tweenFactor() const { return factor_; }
    void set_tweenFactor(float f);
    TweenDirection direction() const { return direction_; }
    bool isPlaying() const { return enabled(); }
    bool inDelay() const { return delayLeft_ > 0; }

    // Puts the value for this factor on the target (without moving the tween).
    void Sample(float factor);

    virtual void SetStartToCurrentValue() = 0;
    virtual void SetEndToCurrentValue() = 0;

    // Plays every tween of the group on the object (and below it) in one direction.
    static int PlayGroup(GameObject& root, int group, bool forward, bool includeChildren = true);

    void Update() override;
    void OnEnable() override;
    const MethodTable& Methods() const override;

protected:
    virtual void OnUpdate(float curveValue) = 0;

private:
    void Advance(float dt);
    void Finish();
    float factor_ = 0;
    float delayLeft_ = 0;
    TweenDirection direction_ = TweenDirection::Forward;
    bool playRequested_ = false;
};

}  // namespace bix
