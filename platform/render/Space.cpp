/*
 * Converts points and unit lengths to and from the screen, choosing the UI layout or the current
 * world view by space. The UI path ignores z, and the view is looked up on each call.
 */
#include "platform/render/Space.h"

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace bix {

Vector2 SpaceToScreen(Space s, Vector3 p) {
    if (s == Space::UI) return Screen::UIToScreen(p.xy());
    return WorldView::Current().ToScreen(p);
}

Vector3 ScreenToSpace(Space s, Vector2 screen) {
    if (s == Space::UI) return Vector3(Screen::ScreenToUI(screen));
    return WorldView::Current().ToWorld(screen);
}

float SpaceScale(Space s) {
    return s == Space::UI ? Screen::uiScale() : WorldView::Current().pixelsPerUnit();
}

}  // namespace bix
