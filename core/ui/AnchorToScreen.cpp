#include "core/ui/AnchorToScreen.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace bix {

void AnchorToScreen::OnEnable() {
    WorldView view = WorldView::Current();
    Vector3 c =
        view.ToWorld(Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
    Transform& t = transform();
    if (!ignore_horizontal) {
        t.localPosition.x = 0;
        t.localPosition.z = 0;
        Vector3 p = t.position();
        float x = horizontal > 0   ? p.x + c.x - horizontal_offset
                  : horizontal < 0 ? p.x - c.x + horizontal_offset
                                   : p.x;
        t.set_position({x, p.y, 0});
    }
    if (!ignore_vertical) {
        t.localPosition.y = 0;
        t.localPosition.z = 0;
        Vector3 p = t.position();
        float y = vertical < 0   ? p.y + c.y - vertical_offset
                  : vertical > 0 ? p.y - c.y + vertical_offset
                                 : p.y;
        t.set_position({p.x, y, 0});
    }
}

}  // namespace bix
