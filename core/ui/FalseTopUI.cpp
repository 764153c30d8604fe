/*
 * Tweens this copy's scale and position to those of the real counter, then swaps the two objects.
 * OnEnable prepares the end points, Mover starts the tweens, and Final runs when the move
 * finishes.
 */
#include "core/ui/FalseTopUI.h"

#include "platform/anim/TweenPosition.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"

namespace bix {

const MethodTable& FalseTopUI::Methods() const {
    static const auto table =
        MethodTable::Of<FalseTopUI>({{"Mover", &FalseTopUI::Mover}, {"Final", &FalseTopUI::Final}});
    return table;
}

void FalseTopUI::OnEnable() {
    if (!twn_Scale) twn_Scale = Ref<TweenScale>(gameObject().GetComponent<TweenScale>());
    if (!twn_Pos) twn_Pos = Ref<TweenPosition>(gameObject().GetComponent<TweenPosition>());
    Transform* target = realUI.get();
    // The end points are read only here, so realUI has to be set before enabling; otherwise Final
    // isn't subscribed either.
    if (!target) return;
    if (TweenScale* s = twn_Scale.get()) {
        s->from = transform().localScale;
        s->to = target->localScale;
    }
    if (TweenPosition* p = twn_Pos.get()) {
        // Both ends are local positions, so they meet on screen only if the two objects' parents
        // share a coordinate space.
        p->from = transform().localPosition;
        p->to = target->localPosition;
        // The move's end hands over to the real counter.
        done_ = p->onFinished.Subscribe(this, [this](Tweener&) { Final(); });
    }
}

void FalseTopUI::Mover() {
    if (TweenScale* s = twn_Scale.get()) s->PlayForward();
    if (TweenPosition* p = twn_Pos.get()) p->PlayForward();
}

void FalseTopUI::Final() {
    if (Transform* target = realUI.get()) target->gameObject().SetActive(true);
    gameObject().SetActive(false);
}

}  // namespace bix
