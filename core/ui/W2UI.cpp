#include "core/ui/W2UI.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace bix {

Vector3 W2UI::Under() const {
    // The target's position read as a screen point, turned into the world through the main camera.
    Vector3 p = target->transform().position();
    Vector3 w = WorldView::Current().ToWorld(Vector2(p.x, p.y));
    return w;
}

void W2UI::Start() {
    if (!target) return;
    UIObjectPos = Under();
    offset = UIObjectPos - transform().position();
    mover = true;
}

void W2UI::Update() {
    if (!mover || !target) return;
    UIObjectPos = Under();
    transform().set_position(UIObjectPos - offset);
}

}  // namespace bix
