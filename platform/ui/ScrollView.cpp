/*
 * Moves the content under a clip window by dragging, then by momentum, then by a spring back to
 * the edges. The pointer handlers build up momentum_ and Update spends it once the press ends.
 * ConstrainOffset supplies the correction that the drag, the momentum and the edge restriction all
 * consult. Content with a CenterOnChild gets neither momentum nor the edge spring, as that
 * component chooses where to rest.
 */
#include "platform/ui/ScrollView.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/render/Clip.h"
#include "platform/render/Space.h"
#include "platform/render/UIRoot.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/SpringPanel.h"
#include "platform/ui/Table.h"

namespace bix {

void ScrollView::Awake() {
    if (!GetComponent<Clip>()) gameObject().Add<Clip>();
    if (!content && transform().childCount() > 0) content = &transform().GetChild(0)->gameObject();
}

Vector2 ScrollView::Axis(Vector2 v) const {
    if (movement == Movement::Horizontal) return {v.x, 0};
    if (movement == Movement::Vertical) return {0, v.y};
    return v;
}

// Divides screen distances into the view's local units, so content keeps pace with the finger at
// any scale.
float ScrollView::ContentScale() const {
    Space s = gameObject().GetComponentInParent<UIRoot>() ? Space::UI : Space::World;
    return SpaceScale(s) * std::fabs(transform().lossyScale().y);
}

// Returns the move that would bring the content back, or zero when it fits or cannot be measured.
// For a window from -100 to 100, content from -80 to 400 has a gap on the left and gives x = -20;
// content from -400 to 60 gives 40.
Vector2 ScrollView::ConstrainOffset() const {
    GameObject* c = content.get();
    const Clip* clip = GetComponent<Clip>();
    if (!c || !clip) return {};
    Vector2 cc, cs;
    if (!Table::ChildBounds(c->transform(), cc, cs)) return {};
    Vector2 w0 = clip->offset - clip->size * 0.5f, w1 = clip->offset + clip->size * 0.5f;
    Vector2 c0 = cc - cs * 0.5f, c1 = cc + cs * 0.5f;
    Vector2 d;
    // Sideways the left edges meet; upright the top edges do, as a list is read.
    if (cs.x <= clip->size.x)
        d.x = w0.x - c0.x;
    else if (c0.x > w0.x)
        d.x = w0.x - c0.x;
    else if (c1.x < w1.x)
        d.x = w1.x - c1.x;
    if (cs.y <= clip->size.y)
        d.y = w1.y - c1.y;
    else if (c1.y < w1.y)
        d.y = w1.y - c1.y;
    else if (c0.y > w0.y)
        d.y = w0.y - c0.y;
    return Axis(d);
}

void ScrollView::MoveContent(Vector2 delta) {
    if (GameObject* c = content.get()) c->transform().localPosition += Vector3(Axis(delta));
}

void ScrollView::ScrollBy(Vector2 delta) {
    momentum_ = {};
    // A spring left running would pull the content back to its old target.
    if (GameObject* c = content.get())
        if (auto* sp = c->GetComponent<SpringPanel>()) sp->set_enabled(false);
    MoveContent(delta);
    RestrictWithinBounds(true);
}

void ScrollView::RestrictWithinBounds(bool instant) {
    GameObject* c = content.get();
    if (!c) return;
    Vector2 d = ConstrainOffset();
    // The tolerance keeps rounding leftovers from starting a new spring each frame.
    if (std::fabs(d.x) < 0.01f && std::fabs(d.y) < 0.01f) return;
    Vector3 target = c->transform().localPosition + Vector3(d);
    if (instant) {
        c->transform().localPosition = target;
        if (auto* sp = c->GetComponent<SpringPanel>()) sp->set_enabled(false);
    } else {
        SpringPanel::Begin(*c, target, springStrength);
    }
}

void ScrollView::ResetPosition() {
    momentum_ = {};
    RestrictWithinBounds(true);
    // Larger content restricts to the nearest edge; the reset wants the start edge.
    GameObject* c = content.get();
    const Clip* clip = GetComponent<Clip>();
    Vector2 cc, cs;
    if (!c || !clip || !Table::ChildBounds(c->transform(), cc, cs)) return;
    Vector2 d;
    // Lines up the left and top edges whatever the content's size; MoveContent drops the axis that
    // does not scroll.
    d.x = (clip->offset.x - clip->size.x * 0.5f) - (cc.x - cs.x * 0.5f);
    d.y = (clip->offset.y + clip->size.y * 0.5f) - (cc.y + cs.y * 0.5f);
    MoveContent(d);
}

void ScrollView::OnChildPointerDown(const PointerEvent&) {
    pressed_ = true;
    dragging_ = false;
    pressMoved_ = {};
    dragDelta_ = {};
    momentum_ = {};
    if (GameObject* c = content.get())
        if (auto* sp = c->GetComponent<SpringPanel>()) sp->set_enabled(false);
}

void ScrollView::OnChildPointerDrag(const PointerEvent&, Vector2 deltaScreen) {
    if (!pressed_) return;
    Vector2 d = Axis(deltaScreen / ContentScale());
    pressMoved_ += d;
    // Converts back to screen distance and then to UI units, so the threshold does not depend on
    // the view's own scale.
    if (!dragging_ && pressMoved_.magnitude() * ContentScale() / SpaceScale(Space::UI) < dragThreshold)
        return;
    if (!dragging_) {
        dragging_ = true;
        d = pressMoved_;  // the distance under the threshold moves too, so the content follows the finger
    }
    // Past the edge the content follows the finger at half speed.
    Vector2 over = ConstrainOffset();
    // The correction points back inside, so a drag of the opposite sign is leading further out:
    // with a correction of -20, a drag of 8 moves 4.
    if ((over.x != 0 && (over.x > 0) != (d.x > 0)) || (over.y != 0 && (over.y > 0) != (d.y > 0)))
        d = d * 0.5f;
    MoveContent(d);
    dragDelta_ += d;
    // The floor avoids dividing by zero or turning a tiny frame into a huge speed.
    float dt = std::max(static_cast<float>(Time::unscaledDeltaTime()), 1.0f / 240);
    // Averaging smooths jitter: an old speed of 400 and a new one of 500 give 450.
    momentum_ = momentum_ * 0.5f + (d / dt) * 0.5f;
}

void ScrollView::OnChildPointerUp(const PointerEvent&) {
    pressed_ = false;
    bool was = dragging_;
    // dragging_ stays set for the rest of this release so the press is not taken as a click.
    if (!was) momentum_ = {};
    GameObject* c = content.get();
    if (c && c->GetComponent<CenterOnChild>()) {
        // Leftover momentum would move the content against the centring spring.
        momentum_ = {};
        if (was) c->GetComponent<CenterOnChild>()->Recenter();
    }
    if (was) onDragFinished.Raise();
}

void ScrollView::Update() {
    if (pressed_) return;
    dragging_ = false;
    float dt = static_cast<float>(Time::unscaledDeltaTime());
    GameObject* c = content.get();
    if (!c) return;
    if (momentum_.magnitude() > 1) {
        MoveContent(momentum_ * dt);
        // Exponential decay slows the content equally over a given time at any frame rate. Outside
        // the edges the second factor triples the damping, so an overshoot ends sooner.
        momentum_ = momentum_ * std::exp(-momentumDamping * dt);
        Vector2 over = ConstrainOffset();
        if (over.magnitude() > 0.01f) momentum_ = momentum_ * std::exp(-momentumDamping * 2 * dt);
        return;
    }
    momentum_ = {};
    // Centring the first or last child can leave a gap at the edge, which the restriction below
    // would pull shut.
    if (c->GetComponent<CenterOnChild>()) return;
    auto* sp = c->GetComponent<SpringPanel>();
    // A spring already running is left to finish instead of being restarted each frame.
    if (!sp || !sp->enabled()) RestrictWithinBounds(false);
}

}  // namespace bix
