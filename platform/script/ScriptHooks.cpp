/*
 * Keeps the one set of hooks that all callers share, and turns a tap or a raw touch into input
 * followed by fixed engine frames, so that the game has handled it when the call returns.
 */
#include "platform/script/ScriptHooks.h"

#include "platform/app/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace bix {
ScriptHooks& ScriptHooks::Get() {
    static ScriptHooks hooks;
    return hooks;
}

bool ScriptHooks::TapAndRelease(GameObject& go, std::string& why) {
    auto& hooks = Get();
    if (!hooks.tap) return why = "no input layer to tap with", false;
    if (!hooks.tap(go, why)) return false;
    if (Engine* e = Engine::Current()) e->StepFixed();
    return true;
}

void ScriptHooks::TouchWorld(Vector3 world, int frames) {
    constexpr int kFinger = 40;  // apart from the mouse's finger 0
    Engine* e = Engine::Current();
    const Vector2 at = WorldView::Current().ToScreen(world);
    Input::InjectTouch(kFinger, at, true);
    // With no current engine no frame runs, but the finger is still put down and lifted.
    for (int i = 0; i < frames && e; ++i) e->StepFixed();
    Input::InjectTouchEnd(kFinger, at);
    if (e) e->StepFixed();
}
}  // namespace bix
