#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/input/DragReceiver.h"

namespace bix {

// A clipped window onto content that the finger drags. Needs a Clip on the same object (added when
// missing); the content is the first child unless set. After a drag the content glides, then springs
// back inside the window; with a CenterOnChild on the content that one decides where it settles.
class ScrollView : public Component, public DragReceiver {
public:
    enum class Movement { Horizontal, Vertical, Free };
    Movement movement = Movement::Vertical;
    Ref<GameObject> content;
    float dragThreshold = 20;  // UI units before a press becomes a drag
    float momentumDamping = 9;
    float springStrength = 13;

    Event<> onDragFinished;

    bool isDragging() const { return dragging_; }
    Vector2 dragDelta() const { return dragDelta_; }  // of the last drag, in content units
    Vector2 momentum() const { return momentum_; }

    // Where the content must move (local units) to sit inside the window; zero when it does.
    Vector2 ConstrainOffset() const;
    void RestrictWithinBounds(bool instant);
    void ResetPosition();             // content's top/left edge at the window's
    void MoveContent(Vector2 delta);  // in the scroll view's local units
    // As a finger that drags by delta and lets go without a glide: the content moves, then stays
    // inside the window at once. Positive y moves the content up, towards the end of a list.
    void ScrollBy(Vector2 delta);
    float ContentScale() const;  // screen pixels per local unit

    void Awake() override;
    void Update() override;

    void OnChildPointerDown(const PointerEvent&) override;
    void OnChildPointerDrag(const PointerEvent&, Vector2 deltaScreen) override;
    void OnChildPointerUp(const PointerEvent&) override;
    bool TookDrag() const override { return dragging_; }

private:
    Vector2 Axis(Vector2 v) const;
    bool pressed_ = false, dragging_ = false;
    Vector2 pressMoved_, dragDelta_, momentum_;
};

}  // namespace bix
