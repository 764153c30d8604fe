/*
 * Answers how big the drawable area is and converts points between UI units, window positions and
 * screen points. The size is worked out afresh on every call from file-level state set by Attach
 * and OverrideSize, so conversions follow a resize.
 */
#include "platform/render/Screen.h"

#include <SDL.h>

#include "platform/app/Display.h"

namespace bix {
namespace {
int g_w = 0, g_h = 0;
bool g_attached = false;
const Display* g_display = nullptr;
int g_asked_w = 0, g_asked_h = 0;

// First match wins: a pinned size, the open display, the size asked for at Attach, then 540x960. A
// pin counts only if both numbers are positive.
void Size(int& w, int& h) {
    if (g_w > 0 && g_h > 0) {
        w = g_w;
        h = g_h;
        return;
    }
    w = 540;
    h = 960;
    if (g_attached) {
        if (g_display && g_display->IsOpen()) {
            w = g_display->width();
            h = g_display->height();
        } else {
            w = g_asked_w;
            h = g_asked_h;
        }
    }
    // Keeps aspect() and ScreenToUI from dividing by zero.
    if (w <= 0) w = 1;
    if (h <= 0) h = 1;
}
}  // namespace

int Screen::width() {
    int w, h;
    Size(w, h);
    return w;
}
int Screen::height() {
    int w, h;
    Size(w, h);
    return h;
}

Vector2 Screen::UIToScreen(Vector2 ui) {
    int w, h;
    Size(w, h);
    // At 540x960 the scale is 0.5, so UI (100, 0) lands at (320, 480).
    float s = static_cast<float>(h) / kUIHeight;
    return {ui.x * s + static_cast<float>(w) * 0.5f, ui.y * s + static_cast<float>(h) * 0.5f};
}

Vector2 Screen::ScreenToUI(Vector2 p) {
    int w, h;
    Size(w, h);
    float s = static_cast<float>(h) / kUIHeight;
    return {(p.x - static_cast<float>(w) * 0.5f) / s, (p.y - static_cast<float>(h) * 0.5f) / s};
}

Vector2 Screen::FromWindow(float x, float y) {
    float k = 1;
    if (g_display)
        if (SDL_Window* win = g_display->window()) {
            int ww = 0, wh = 0;
            SDL_GetWindowSize(win, &ww, &wh);
            if (ww > 0) k = static_cast<float>(width()) / static_cast<float>(ww);
        }
    // Scale before flipping, because FromSDL subtracts from a height in pixels.
    return FromSDL({x * k, y * k});
}

void Screen::Attach(const Display* display, int width, int height) {
    g_attached = display != nullptr;
    g_display = display;
    g_asked_w = width;
    g_asked_h = height;
}

void Screen::OverrideSize(int w, int h) {
    g_w = w;
    g_h = h;
}

}  // namespace bix
