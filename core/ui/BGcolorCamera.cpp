#include "core/ui/BGcolorCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/render/Camera.h"

namespace bix {

void BGcolorCamera::Start() {
    // A colour asked for before the first frame wins over the start colour.
    if (!started_) {
        c = init_color;
        prev_c = init_color;
        temp_c = init_color;
    }
    started_ = true;
}

void BGcolorCamera::SetBGcolor(Color col) {
    if (!started_) {
        prev_c = temp_c = c = init_color;
        started_ = true;
    }
    t = 0;
    // A transition cut short restarts from what is on screen, not from where it began.
    if (!(prev_c == c)) prev_c = temp_c;
    c = col;
    set_enabled(true);
}

void BGcolorCamera::Update() {
    t = std::min(t + Time::deltaTime(), duration);
    const float k = duration > 0 ? std::sin(t / duration * 1.5707964f) : 1.0f;
    temp_c.r = prev_c.r + (c.r - prev_c.r) * k;
    temp_c.g = prev_c.g + (c.g - prev_c.g) * k;
    temp_c.b = prev_c.b + (c.b - prev_c.b) * k;
    if (Camera* cam = Camera::main())
        cam->backgroundColor = Color(temp_c.r, temp_c.g, temp_c.b, cam->backgroundColor.a);
    if (t >= duration) {
        prev_c = c;
        set_enabled(false);
    }
}

}  // namespace bix
