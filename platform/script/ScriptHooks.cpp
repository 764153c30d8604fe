#include "platform/script/ScriptHooks.h"

#include "platform/app/Engine.h"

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
}  // namespace bix
