// Scenario commands that judge the card on screen through a real swipe of the input layer:
//   bixrriculum-right    swipes the card the right way (right when the adjective fits)
//   bixrriculum-wrong    swipes it the wrong way
#include "minigames/bixrriculum/BixrriculumVitae.h"
#include "platform/app/Engine.h"
#include "platform/core/World.h"
#include "platform/script/ScriptHooks.h"
#include "platform/script/ScriptRunner.h"

namespace bix {
namespace {

bool Judge(bool right, std::string& why) {
    auto* g = World::Get().FindObjectOfType<BixrriculumVitae>();
    if (!g) return why = "no Bixrriculum vitae game running", false;
    if (!g->swipeable) return why = "no card to swipe yet", false;
    auto& hooks = ScriptHooks::Get();
    if (!hooks.swipe) return why = "no input layer to swipe with", false;
    const bool fits = BixrriculumRules::Fits(g->current_worker, g->current_adjective);
    hooks.swipe(fits == right ? 1 : -1);
    // The frame that reads the swipe.
    if (Engine* e = Engine::Current()) e->StepFixed();
    if (g->swipeable) return why = "the swipe did not reach the card", false;
    return true;
}

const bool registered = [] {
    ScriptRunner::RegisterCommand("bixrriculum-right", [](const std::vector<std::string>&, std::string& why) {
        return Judge(true, why);
    });
    ScriptRunner::RegisterCommand("bixrriculum-wrong", [](const std::vector<std::string>&, std::string& why) {
        return Judge(false, why);
    });
    return true;
}();

}  // namespace
}  // namespace bix
