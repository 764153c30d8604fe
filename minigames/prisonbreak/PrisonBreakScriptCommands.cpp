// Scenario commands that play the prison game with real touches on its prisoners, waiting (at most
// 15 s) for the lights to go out first:
//   prisonbreak-rescue     touches a prisoner that had the wanted colour
//   prisonbreak-wrong      touches one that had another colour
//   prisonbreak-mission    frees every wanted prisoner left in the mission
#include "minigames/prisonbreak/PB_bix.h"
#include "minigames/prisonbreak/PrisonBreak.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/script/ScriptHooks.h"
#include "platform/script/ScriptRunner.h"

namespace bix {
namespace {

PrisonBreak* Listening(std::string& why) {
    auto* g = World::Get().FindObjectOfType<PrisonBreak>();
    if (!g) return why = "no Prison break game running", nullptr;
    Engine* e = Engine::Current();
    for (int i = 0; i < 15 * 60 && !g->Listening(); ++i)
        if (e) e->StepFixed();
    if (!g->Listening()) return why = "the lights never went out", nullptr;
    if (e) e->StepFixed();  // the prisoners' first look at the screen in the dark
    return g;
}

PB_bix* Find(PrisonBreak& g, bool wanted) {
    for (PB_bix* b : g.Prisoners())
        if (b->ColliderOn() && b->correct == wanted && b->gameObject().activeInHierarchy()) return b;
    return nullptr;
}

bool Touch(PrisonBreak& g, bool wanted, std::string& why) {
    PB_bix* b = Find(g, wanted);
    if (!b) return why = wanted ? "no wanted prisoner left" : "every prisoner left is wanted", false;
    Transform* row = b->transform().parent();
    const float s = row ? row->localScale.x : 1;
    Vector3 at = b->transform().position();
    ScriptHooks::TouchWorld({at.x, at.y + 0.12f * s, 0});
    return true;
}

const bool registered = [] {
    ScriptRunner::RegisterCommand("prisonbreak-rescue",
                                  [](const std::vector<std::string>&, std::string& why) {
                                      PrisonBreak* g = Listening(why);
                                      return g && Touch(*g, true, why);
                                  });
    ScriptRunner::RegisterCommand("prisonbreak-wrong", [](const std::vector<std::string>&, std::string& why) {
        PrisonBreak* g = Listening(why);
        return g && Touch(*g, false, why);
    });
    ScriptRunner::RegisterCommand("prisonbreak-mission",
                                  [](const std::vector<std::string>&, std::string& why) {
                                      PrisonBreak* g = Listening(why);
                                      if (!g) return false;
                                      if (!Find(*g, true)) return why = "no wanted prisoner left", false;
                                      while (Find(*g, true))
                                          if (!Touch(*g, true, why)) return false;
                                      return true;
                                  });
    return true;
}();

}  // namespace
}  // namespace bix
