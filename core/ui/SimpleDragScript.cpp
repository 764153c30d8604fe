/*
 * Moves an object by keeping the gap to the pointer measured at the press, so a press must come
 * before its drags. A second component writes the start position back each frame.
 */
#include "core/ui/SimpleDragScript.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"

namespace bix {

void SimpleDragScript::OnPointerDown(const PointerEvent& e) {
    // Taken even while dragging is off, so a drag switched on mid-press does not jump.
    Vector3 p = transform().position();
    // Pressed at x 5 on an object at x 3, the gap is 2; a pointer at x 9 then puts it at x 7.
    offset = {e.world.x - p.x, e.world.y - p.y, 0};
}

void SimpleDragScript::OnPointerDrag(const PointerEvent& e) {
    if (!dragEnabled) return;
    Vector3 p{e.world.x - offset.x, e.world.y - offset.y, 0};
    // A blocked axis takes the fixed Y or X, not its value at the press.
    if (blockY) p.y = Y;
    if (blockX) p.x = X;
    transform().set_position(p);
    isDragging = true;
}

void SimpleDragScript::OnPointerUp(const PointerEvent&) {
    if (auto* body = GetComponent<Rigidbody2D>()) body->set_velocity({0, 0});
    isDragging = false;
}

const MethodTable& SimpleDragScript::Methods() const {
    static const MethodTable table = MethodTable::Of<SimpleDragScript>({
        {"SetDragEnabled", &SimpleDragScript::SetDragEnabled},
    });
    return table;
}

void KinematicWorkaround::Start() {
    pos = transform().localPosition;
}

void KinematicWorkaround::Update() {
    transform().localPosition = pos;
    if (auto* body = GetComponent<Rigidbody2D>()) body->set_velocity({0, 0});
}

}  // namespace bix
