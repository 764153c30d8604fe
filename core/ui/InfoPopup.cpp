/*
 * Shows a tooltip at a clicked point, keeps its box near the screen's edge from running out, and
 * closes it after a delay or on a press outside the box. Pop places it, sets the text and
 * schedules UnPop, which plays the tween backwards and schedules Hide. Start has to run before
 * Pop, which needs the screen half-width and resting box height measured there. The popped flag
 * limits Update's press test to the time between Pop and UnPop.
 */
#include "core/ui/InfoPopup.h"

#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/Label.h"
#include "platform/render/Screen.h"
#include "platform/render/Space.h"
#include "platform/render/UIRoot.h"
#include "platform/ui/Terms.h"

namespace bix {

namespace {
bool InUI(const Transform& t) {
    return t.gameObject().GetComponentInParent<UIRoot>() != nullptr;
}

// World x of a point of this tooltip's space, and back.
float ToWorldX(const Transform& t, Vector3 p) {
    if (!InUI(t)) return p.x;
    return WorldView::Current().ToWorld(SpaceToScreen(Space::UI, p)).x;
}
float FromWorldX(const Transform& t, float x, float y) {
    if (!InUI(t)) return x;
    const Vector2 screen = WorldView::Current().ToScreen(Vector3(x, 0, 0));
    return ScreenToSpace(Space::UI, Vector2(screen.x, y)).x;
}
}  // namespace

const MethodTable& InfoPopup::Methods() const {
    static const auto table = MethodTable::Of<InfoPopup>(
        {{"UnPop", &InfoPopup::UnPop}, {"Hide", &InfoPopup::Hide}, {"forw", &InfoPopup::forw}});
    return table;
}

float InfoPopup::ClampX(float tipX, float boxX, float margin, float screenWidth) {
    // Coordinates run from -screenWidth to screenWidth, and the tip, not the box, is tested. With
    // screenWidth 5 and margin 0.1, a tip at 4.95 gives 4.9, while a tip at 0 returns boxX
    // unchanged.
    if (tipX - margin <= -screenWidth) return margin - screenWidth;
    if (tipX + margin >= screenWidth) return screenWidth - margin;
    return boxX;
}

void InfoPopup::Awake() {
    ClaimSingleton(_pop);
}

void InfoPopup::Start() {
    // Zero scale keeps the tooltip invisible until Pop gives it a size.
    transform().localScale = Vector3::zero();
    width = 0.1f;
    const WorldView view = WorldView::Current();
    // The right edge's x minus the view's centre is half the visible width in world units, the
    // form ClampX expects.
    screen_width =
        view.ToWorld(Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()))).x -
        view.center.x;
    if (GameObject* box = whitesquare.get()) ini_whitesquare_y = box->transform().localPosition.y;
    if (!tween) tween = Ref<TweenScale>(GetComponent<TweenScale>());
}

void InfoPopup::Pop(Vector3 click_pos, float percentage, const std::string& text_idx, bool upside_down) {
    transform().localScale = Vector3(0.85f, 0.85f, 0.85f);
    // Undoes the flip that an earlier upside-down call may have left on the label.
    if (Label* l = loc.get()) l->transform().localScale = Vector3::one();
    set_enabled(true);
    gameObject().SetActive(true);
    transform().set_position(click_pos);
    if (TweenScale* t = tween.get()) {
        t->from = Vector3(0.85f, 0.85f, 0.85f);
        t->to = Vector3::one();
        if (upside_down) {
            t->from = Vector3(0.85f, -0.85f, -0.85f);
            t->to = Vector3(1, -1, -1);
        }
        t->ResetToBeginning();
        t->PlayForward();
    }
    if (GameObject* box = whitesquare.get()) {
        Transform& bt = box->transform();
        // The box returns to its unclamped place on each call, so a shift from an earlier pop
        // doesn't carry over.
        bt.localPosition = Vector3(BoxX(percentage), ini_whitesquare_y, bt.localPosition.z);
        const float tipX = ToWorldX(transform(), transform().position());
        const float boxWorldX = ToWorldX(bt, bt.position());
        const float clamped = ClampX(tipX, boxWorldX, width, screen_width);
        // ClampX hands boxX back untouched when the tip is clear of the edges, so exact comparison
        // is enough to skip the move.
        if (clamped != boxWorldX) {
            const Vector3 p = bt.position();
            bt.set_position(Vector3(FromWorldX(bt, clamped, SpaceToScreen(Space::UI, p).y), p.y, p.z));
            // Setting the world position rewrites the local one, so the resting height is put
            // back.
            bt.localPosition.y = ini_whitesquare_y;
        }
    }
    term = text_idx;
    if (Label* l = loc.get()) l->set_text(Terms::Get(text_idx));
    popped = true;
    if (upside_down) {
        transform().localScale = Vector3(0.85f, -0.85f, 0.85f);
        // The label's -1 cancels the parent's negative y (-0.85 times -1 is 0.85), which keeps the
        // text upright.
        if (Label* l = loc.get()) l->transform().localScale = Vector3(1, -1, 1);
    }
    // Timers from an earlier pop would otherwise close this one early, through a pending UnPop or
    // Hide.
    CancelInvoke();
    Invoke("UnPop", 7.5f);
}

void InfoPopup::UnPop() {
    popped = false;
    if (TweenScale* t = tween.get()) t->PlayReverse();
    // When a press closes the tooltip first, the 7.5 s UnPop is still pending and has to be
    // dropped.
    CancelInvoke();
    Invoke("Hide", 0.125f);
}

void InfoPopup::Hide() {
    set_enabled(false);
    gameObject().SetActive(false);
}

void InfoPopup::forw() {
    if (TweenScale* t = tween.get()) t->PlayForward();
    // Drops a pending UnPop or Hide, so a tooltip brought forward no longer closes on a timer.
    CancelInvoke();
}

void InfoPopup::Update() {
    if (!popped || !Input::GetMouseButton(0)) return;
    GameObject* box = whitesquare.get();
    if (!box) return;
    // The box's rectangle on screen; a press anywhere else closes the tooltip.
    Vector2 centre, size;
    bool has = false;
    for (auto& c : box->components())
        if (auto* d = dynamic_cast<Drawable*>(c.get()); d && d->LocalBounds(centre, size)) {
            has = true;
            break;
        }
    if (!has) return;
    const Transform& bt = box->transform();
    const Space space = InUI(bt) ? Space::UI : Space::World;
    const Vector2 a =
        SpaceToScreen(space, bt.TransformPoint(Vector3(centre.x - size.x / 2, centre.y - size.y / 2, 0)));
    const Vector2 b =
        SpaceToScreen(space, bt.TransformPoint(Vector3(centre.x + size.x / 2, centre.y + size.y / 2, 0)));
    const Vector2 m = Screen::FromSDL(Input::mousePosition());
    // An upside-down tooltip has a negative y scale, which can swap the corners, so min and max
    // put them in order before the test.
    const bool inside = m.x >= std::min(a.x, b.x) && m.x <= std::max(a.x, b.x) && m.y >= std::min(a.y, b.y) &&
                        m.y <= std::max(a.y, b.y);
    if (!inside) UnPop();
}

}  // namespace bix
