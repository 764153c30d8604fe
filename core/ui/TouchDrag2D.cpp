/*
 * Moves objects with touches, one touch per object, and lets objects share a table so that a touch
 * taken by one is passed over by the others. Each frame an object either follows the touch it
 * holds or looks for a newly begun one inside its grab area. A grab marks the table slot and
 * letting go clears it. Objects with uses_manager off neither read nor mark the table.
 */
#include "core/ui/TouchDrag2D.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"

namespace bix {

bool TouchDrag2D_manager::Held(int i) const {
    return i < 0 || i >= static_cast<int>(touch_states.size()) || touch_states[static_cast<size_t>(i)];
}

void TouchDrag2D_manager::Set(int i, bool held) {
    if (i >= 0 && i < static_cast<int>(touch_states.size())) touch_states[static_cast<size_t>(i)] = held;
}

void TouchDrag2D_manager::Awake() {
    touch_states.insert(touch_states.end(), kTouches, false);
    if (_manager && _manager.get() != this) {
        World::Get().Destroy(*this);
        return;
    }
    _manager = Ref<TouchDrag2D_manager>(this);
}

// The check matters when a duplicate is destroyed: the registered manager must stay in place.
void TouchDrag2D_manager::OnDestroy() {
    if (_manager.get() == this) _manager = {};
}

bool TouchDrag2D::Grabs(Vector2 c, Vector2 s, Vector2 p) {
    return p.x > c.x - s.x && p.x < c.x + s.x && p.y > c.y - s.y && p.y < c.y + s.y;
}

void TouchDrag2D::Start() {
    if (auto* col = GetComponent<Collider2D>(); col && size.x == 0 && size.y == 0) {
        Bounds2D b = col->bounds();
        size = b.max - b.min;
    }
}

// The slot is cleared before touch_id is reset, because Set ignores -1 and the finger's slot would
// stay held.
void TouchDrag2D::Release() {
    if (uses_manager && TouchDrag2D_manager::_manager) TouchDrag2D_manager::_manager->Set(touch_id, false);
    touch_id = -1;
    isBeingDragged = false;
}

void TouchDrag2D::Update() {
    if (!dragEnabled) return;
    WorldView view = WorldView::Current();
    const std::vector<Touch>& touches = Input::touches();
    TouchDrag2D_manager* table = uses_manager ? TouchDrag2D_manager::_manager.get() : nullptr;
    if (isBeingDragged || touch_id >= 0) {
        // A cancelled touch keeps the drag; an ended or vanished one lets go.
        if (touch_id >= 0 && touch_id < static_cast<int>(touches.size()) &&
            touches[static_cast<size_t>(touch_id)].phase != TouchPhase::Ended) {
            Vector3 w = view.ToWorld(touches[static_cast<size_t>(touch_id)].position);
            Vector3 p{w.x + offset.x, w.y + offset.y, 0};
            if (blockY) p.y = Y;
            if (blockX) p.x = X;
            transform().set_position(p);
        } else {
            Release();
        }
        return;
    }
    Vector3 at = transform().position();
    for (size_t i = 0; i < touches.size(); ++i) {
        if (table && table->Held(static_cast<int>(i))) continue;
        if (touches[i].phase != TouchPhase::Began) continue;
        Vector3 w = view.ToWorld(touches[i].position);
        if (!Grabs(at.xy(), size, w.xy())) continue;
        // The offset keeps the grabbed point under the finger: an object at x 5 touched at x 4
        // stores 1, so a finger moved to 7 puts it at 8.
        offset = {at.x - w.x, at.y - w.y, 0};
        touch_id = static_cast<int>(i);
        isBeingDragged = true;
        if (table) table->Set(touch_id, true);
        return;
    }
}

}  // namespace bix
