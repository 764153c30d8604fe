// Scenario commands that dig in the mirror field with real taps on its holes:
//   zurizer-right        digs the mirror hole of a shown egg not found yet
//   zurizer-wrong        digs an empty hole in use
#include "minigames/zurizer/DigHole.h"
#include "minigames/zurizer/Zurizer.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/script/ScriptHooks.h"
#include "platform/script/ScriptRunner.h"

namespace bix {
namespace {

bool Dig(bool right, std::string& why) {
    auto* g = World::Get().FindObjectOfType<Zurizer>();
    if (!g) return why = "no Zurizer game running", false;
    DigHole* pick = nullptr;
    for (auto& h : g->eggs) {
        if (!h || !h->gameObject().activeInHierarchy() || !h->interactable) continue;
        if (right ? !h->error && !h->revealed : h->error) {
            pick = h.get();
            break;
        }
    }
    if (!pick) return why = right ? "no mirror egg left to dig" : "no empty hole to dig", false;
    return ScriptHooks::TapAndRelease(pick->gameObject(), why);
}

const bool registered = [] {
    ScriptRunner::RegisterCommand(
        "zurizer-right", [](const std::vector<std::string>&, std::string& why) { return Dig(true, why); });
    ScriptRunner::RegisterCommand(
        "zurizer-wrong", [](const std::vector<std::string>&, std::string& why) { return Dig(false, why); });
    return true;
}();

}  // namespace
}  // namespace bix
