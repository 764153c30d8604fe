// Scenario commands that pair tokens on the table with real taps:
//   numbers-pair         taps the two tokens of a pair that adds up to the target
//   numbers-wrong        taps two tokens that do not make a pair
#include "minigames/numbers/NumerosFormas.h"
#include "minigames/numbers/Respuesta.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/script/ScriptHooks.h"
#include "platform/script/ScriptRunner.h"

namespace bix {
namespace {

bool Pair(bool right, std::string& why) {
    auto* g = World::Get().FindObjectOfType<NumerosFormas>();
    if (!g) return why = "no Numbers and shapes game running", false;
    std::vector<Respuesta*> shown;
    for (auto& c : g->L_Clones)
        if (c && c->activeInHierarchy() && !c->IsPendingDestroy())
            if (auto* r = c->GetComponent<Respuesta>()) shown.push_back(r);
    for (Respuesta* a : shown)
        for (Respuesta* b : shown)
            if (a != b && NumerosFormasRules::IsPair(a->valores, b->valores, g->target()) == right) {
                if (!ScriptHooks::TapAndRelease(a->gameObject(), why)) return false;
                return ScriptHooks::TapAndRelease(b->gameObject(), why);
            }
    return why = right ? "no pair on the table" : "every two tokens make a pair", false;
}

const bool registered = [] {
    ScriptRunner::RegisterCommand(
        "numbers-pair", [](const std::vector<std::string>&, std::string& why) { return Pair(true, why); });
    ScriptRunner::RegisterCommand(
        "numbers-wrong", [](const std::vector<std::string>&, std::string& why) { return Pair(false, why); });
    return true;
}();

}  // namespace
}  // namespace bix
