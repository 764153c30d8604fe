// Scenario commands that pop Pop the word's balloons with real taps:
//   popword-pop          taps the balloon that comes next in alphabetical order
//   popword-miss         taps a balloon out of order (one that is not next)
#include "minigames/popword/BaloonBix.h"
#include "minigames/popword/PopWordBix.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/TapArea.h"
#include "platform/script/ScriptHooks.h"
#include "platform/script/ScriptRunner.h"

namespace bix {
namespace {

bool Tap(bool right, std::string& why) {
    auto* g = World::Get().FindObjectOfType<PopWordBix>();
    if (!g) return why = "no Pop the word game running", false;
    if (g->current_order >= static_cast<int>(g->current_strings.size()))
        return why = "the set is popped", false;
    const std::string& next = g->current_strings[g->current_order];
    for (auto& b : g->Bixs) {
        if (!b || !b->gameObject().activeInHierarchy() || (b->box && !b->box->enabled())) continue;
        if ((b->Text() == next) == right) return ScriptHooks::TapAndRelease(b->gameObject(), why);
    }
    return why = right ? "no balloon shows the next text" : "every balloon left is the next one", false;
}

const bool registered = [] {
    ScriptRunner::RegisterCommand(
        "popword-pop", [](const std::vector<std::string>&, std::string& why) { return Tap(true, why); });
    ScriptRunner::RegisterCommand(
        "popword-miss", [](const std::vector<std::string>&, std::string& why) { return Tap(false, why); });
    return true;
}();

}  // namespace
}  // namespace bix
