// Scenario commands that answer on the jungle board with real taps on its slots:
//   toucans-right        taps the slot the ball will leave by
//   toucans-wrong        taps another open slot
#include "minigames/toucans/ToucansJungle.h"
#include "minigames/toucans/sPoints_MB.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/script/ScriptHooks.h"
#include "platform/script/ScriptRunner.h"

namespace bix {
namespace {

bool Answer(bool right, std::string& why) {
    auto* g = World::Get().FindObjectOfType<ToucansJungle>();
    if (!g) return why = "no Toucans jungle game running", false;
    const ToucansSlot exit = g->ExpectedExit();
    sPoints_MB* pick = nullptr;
    for (sPoints_MB* s : g->SlotsInUse()) {
        if (!s->active || !s->clickable) continue;
        if ((s->slot == exit) == right) {
            pick = s;
            break;
        }
    }
    if (!pick) return why = "the slots are not open", false;
    return ScriptHooks::TapAndRelease(pick->gameObject(), why);
}

const bool registered = [] {
    ScriptRunner::RegisterCommand(
        "toucans-right", [](const std::vector<std::string>&, std::string& why) { return Answer(true, why); });
    ScriptRunner::RegisterCommand("toucans-wrong", [](const std::vector<std::string>&, std::string& why) {
        return Answer(false, why);
    });
    return true;
}();

}  // namespace
}  // namespace bix
