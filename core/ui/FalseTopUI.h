#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace bix {

class Transform;
class TweenPosition;
class TweenScale;

// A stand-in copy of one top-bar counter that an intro flies onto the real one: the caller sets
// realUI, enables it and calls Mover; when its move ends the real counter shows and the copy hides.
class FalseTopUI : public Component {
public:
    Ref<Transform> realUI;
    Ref<TweenScale> twn_Scale;   // defaults to the one on this object
    Ref<TweenPosition> twn_Pos;  // defaults to the one on this object

    void Mover();
    void Final();

    void OnEnable() override;
    const MethodTable& Methods() const override;

private:
    Subscription done_;
};

}  // namespace bix
