/*
 * Fades four displayed corner colours toward four target colours and copies them to a mesh.
 * SetTargets changes only the targets; Update then moves the displayed set, and writes to the mesh
 * only in frames where a corner changed.
 */
#include "core/ui/QuadGradient.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/ColorMesh.h"

namespace bix {

// With a step of 0.0025, 0.5 heading for 0 becomes 0.4975. The step is per call, not per second,
// so a full 0 to 1 change takes about 400 frames.
float QuadGradient::Toward(float current, float target, float step) {
    // The last step lands on the target even when the float steps add up a hair short.
    if (std::fabs(target - current) <= step + 1e-6f) return target;
    if (current < target) return std::min(target, current + step);
    if (current > target) return std::max(target, current - step);
    return current;
}

Color QuadGradient::Toward(const Color& c, const Color& t, float step) {
    return {Toward(c.r, t.r, step), Toward(c.g, t.g, step), Toward(c.b, t.b, step), Toward(c.a, t.a, step)};
}

void QuadGradient::SetTargets(Color topLeft, Color topRight, Color botLeft, Color botRight) {
    colorTopLeft = topLeft;
    colorTopRight = topRight;
    colorBotLeft = botLeft;
    colorBotRight = botRight;
}

void QuadGradient::Start() {
    if (!MF) MF = Ref<ColorMesh>(gameObject().GetComponent<ColorMesh>());
    if (!MF) {
        Log("No MeshFilter found");
        set_enabled(false);
        return;
    }
    // Starts with the targets already shown; otherwise the displayed corners begin at their own
    // values, white by default, and fade in.
    if (quick_start) {
        c_TopLeft = colorTopLeft;
        c_TopRight = colorTopRight;
        c_BotLeft = colorBotLeft;
        c_BotRight = colorBotRight;
    }
    WriteColors();
}

void QuadGradient::Update() {
    bool changed = false;
    for (auto [cur, target] :
         {std::pair{&c_TopLeft, &colorTopLeft}, std::pair{&c_TopRight, &colorTopRight},
          std::pair{&c_BotLeft, &colorBotLeft}, std::pair{&c_BotRight, &colorBotRight}}) {
        // Exact comparison works because Toward returns the target itself on its last step.
        if (*cur == *target) continue;
        *cur = Toward(*cur, *target, speed);
        changed = true;
    }
    if (changed) WriteColors();
}

void QuadGradient::WriteColors() {
    if (!MF) return;
    // The quad's vertex order: bottom-right, top-right, bottom-left, top-left.
    MF->colors = {c_BotRight, c_TopRight, c_BotLeft, c_TopLeft};
}

}  // namespace bix
