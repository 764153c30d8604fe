#pragma once
#include "platform/core/Math.h"

namespace bix {

class Display;

// The drawable area. Screen points are pixels with the origin at the bottom-left corner, y up, as the
// game's layout code expects; only the renderer and the input layer turn them into SDL's top-left pixels.
class Screen {
public:
    static int width();
    static int height();
    static float aspect() { return static_cast<float>(width()) / static_cast<float>(height()); }

    // The UI is laid out in pixels of a 1920-high screen, origin at the centre.
    static constexpr float kUIHeight = 1920.0f;
    static float uiScale() { return static_cast<float>(height()) / kUIHeight; }  // screen px per UI unit
    static Vector2 UIToScreen(Vector2 ui);
    static Vector2 ScreenToUI(Vector2 screen);

    // SDL's pixel rows run downwards.
    static Vector2 ToSDL(Vector2 screen) { return {screen.x, static_cast<float>(height()) - screen.y}; }
    static Vector2 FromSDL(Vector2 sdl) { return {sdl.x, static_cast<float>(height()) - sdl.y}; }

    // A window position (SDL's points, rows down) as a screen point, for high-density displays too.
    static Vector2 FromWindow(float x, float y);

    // Tests and benches without a display pin the size; 0 returns to the display's own.
    static void OverrideSize(int w, int h);

    // The running engine names its display and the size it asked for (used while no display is open);
    // null when it stops.
    static void Attach(const Display* display, int width, int height);
};

}  // namespace bix
