#include "platform/render/Screen.h"

#include <SDL.h>

#include "platform/app/Engine.h"

namespace bix {
namespace {
int g_w = 0, g_h = 0;

void Size(int& w, int& h) {
    if (g_w > 0 && g_h > 0) {
        w = g_w;
        h = g_h;
        return;
    }
    w = 540;
    h = 960;
    if (Engine* e = Engine::Current()) {
        if (e->display().IsOpen()) {
            w = e->display().width();
            h = e->display().height();
        } else {
            w = e->options().width;
            h = e->options().height;
        }
    }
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
    if (Engine* e = Engine::Current())
        if (SDL_Window* win = e->display().window()) {
            int ww = 0, wh = 0;
            SDL_GetWindowSize(win, &ww, &wh);
            if (ww > 0) k = static_cast<float>(width()) / static_cast<float>(ww);
        }
    return FromSDL({x * k, y * k});
}

void Screen::OverrideSize(int w, int h) {
    g_w = w;
    g_h = h;
}

}  // namespace bix
