// Scenario commands of the islands map, with a real finger on the screen:
//   islands-drag DY [FLICK]     a finger drags the map DY UI units up (negative: down) over eight
//                               frames, then lifts FLICK units further on in the frame it lifts (the
//                               map glides on for a fast lift)
//   islands-tap N               a finger taps where island N of the map is now
//   islands-expect-scroll MIN MAX   the map's scroll lies within MIN ... MAX (its own units)
#include <cstdlib>
#include <string>
#include <vector>

#include "game/islands/MapCTRL.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/script/ScriptRunner.h"

namespace bix {
namespace {

constexpr int kFinger = 41;  // apart from the mouse's finger 0 and the world taps' 40

void Step(int frames = 1) {
    if (Engine* e = Engine::Current())
        for (int i = 0; i < frames; ++i) e->StepFixed();
}

bool Number(const std::string& text, float& out) {
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return !text.empty() && end && *end == '\0';
}

bool Drag(const std::vector<std::string>& a, std::string& why) {
    float dy = 0, flick = 0;
    if (a.size() < 2 || a.size() > 3 || !Number(a[1], dy) || (a.size() == 3 && !Number(a[2], flick)))
        return why = "islands-drag DY [FLICK]", false;
    if (!MapCTRL::_map) return why = "no islands map", false;
    constexpr int kSteps = 8;
    const Vector2 from{0, -100};
    Input::InjectTouch(kFinger, Screen::UIToScreen(from), true);
    Step();
    for (int i = 1; i <= kSteps; ++i) {
        Input::InjectTouch(kFinger, Screen::UIToScreen({0, from.y + dy * static_cast<float>(i) / kSteps}),
                           true);
        Step();
    }
    Input::InjectTouchEnd(kFinger, Screen::UIToScreen({0, from.y + dy + flick}));
    Step();
    return true;
}

bool TapIsland(const std::vector<std::string>& a, std::string& why) {
    float n = 0;
    if (a.size() != 2 || !Number(a[1], n)) return why = "islands-tap N", false;
    MapCTRL* map = MapCTRL::_map.get();
    if (!map) return why = "no islands map", false;
    const int i = static_cast<int>(n);
    if (i < 0 || i >= map->transform().childCount()) return why = "no island " + a[1], false;
    const Vector2 at = WorldView::Current().ToScreen(map->transform().GetChild(i)->position());
    if (at.x < 0 || at.y < 0 || at.x > static_cast<float>(Screen::width()) ||
        at.y > static_cast<float>(Screen::height()))
        return why = "island " + a[1] + " is off the screen", false;
    Input::InjectTouch(kFinger, at, true);
    Step();
    Input::InjectTouchEnd(kFinger, at);
    Step();
    return true;
}

bool ExpectScroll(const std::vector<std::string>& a, std::string& why) {
    float lo = 0, hi = 0;
    if (a.size() != 3 || !Number(a[1], lo) || !Number(a[2], hi))
        return why = "islands-expect-scroll MIN MAX", false;
    MapCTRL* map = MapCTRL::_map.get();
    if (!map) return why = "no islands map", false;
    const float y = map->transform().localPosition.y;
    if (y < lo || y > hi) return why = "the map's scroll is " + std::to_string(y), false;
    return true;
}

const bool registered = [] {
    ScriptRunner::RegisterCommand("islands-drag", Drag);
    ScriptRunner::RegisterCommand("islands-tap", TapIsland);
    ScriptRunner::RegisterCommand("islands-expect-scroll", ExpectScroll);
    return true;
}();

}  // namespace
}  // namespace bix
