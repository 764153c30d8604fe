// Scenario commands that serve at the drinks bar with real taps on the tools and the customers:
//   drinkbix-serve         serves the next step of a waiting customer: the right cup, a ready drink
//                          closed, or the carrots wanted (waits for a customer or a ready drink first)
//   drinkbix-wrong         taps a customer who wants a cup with the other cup (waits for one first)
#include "minigames/drinkbix/Bixstomer.h"
#include "minigames/drinkbix/DrinkBix.h"
#include "minigames/drinkbix/DrinkTools.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/script/ScriptHooks.h"
#include "platform/script/ScriptRunner.h"

namespace bix {
namespace {

DrinkBix* Game(std::string& why) {
    auto* g = World::Get().FindObjectOfType<DrinkBix>();
    if (!g) why = "no Drink Bix game running";
    return g;
}

bool Tap(GameObject& go, std::string& why) {
    return ScriptHooks::TapAndRelease(go, why);
}

bool PickTool(DrinkBix& g, int tool, std::string& why) {
    Transform* t = g.transform().Find("Tool" + std::to_string(tool));
    if (!t) return why = "no tool " + std::to_string(tool), false;
    return Tap(t->gameObject(), why);
}

// The customer to serve: one ready to close first, then one wanting carrots, then one wanting a cup.
Bixstomer* Waiting(DrinkBix& g) {
    Bixstomer* best = nullptr;
    int rank = 0;
    for (auto& c : g.customers) {
        if (!c || !c->gameObject().activeSelf()) continue;
        int r = c->state == 1 && c->wait_time <= 0 ? 3 : c->state == 2 ? 2 : c->state == 0 ? 1 : 0;
        if (r > rank) best = c.get(), rank = r;
    }
    return best;
}

void StepFor(double seconds) {
    if (Engine* e = Engine::Current()) e->RunSeconds(seconds);
}

bool Serve(std::string& why) {
    DrinkBix* g = Game(why);
    if (!g) return false;
    // A customer may still be on the way, or every drink still filling: wait for one, as a player would.
    Bixstomer* c = nullptr;
    for (int i = 0; i < 16 && !(c = Waiting(*g)); ++i) StepFor(0.5f);
    if (!c) return why = "no customer to serve", false;
    switch (c->state) {
        case 0:
            return PickTool(*g, c->cup, why) && Tap(c->gameObject(), why);
        case 1:
            return Tap(c->gameObject(), why);
        case 2: {
            if (!PickTool(*g, 2, why)) return false;
            for (int k = c->carrots; k < c->no_carrots; ++k)
                if (!Tap(c->gameObject(), why)) return false;
            StepFor(0.4f);  // the check comes 0.35 s after the last carrot
            return true;
        }
        default:
            return why = "the customer is done", false;
    }
}

const bool registered = [] {
    ScriptRunner::RegisterCommand(
        "drinkbix-serve", [](const std::vector<std::string>&, std::string& why) { return Serve(why); });
    ScriptRunner::RegisterCommand("drinkbix-wrong", [](const std::vector<std::string>&, std::string& why) {
        DrinkBix* g = Game(why);
        if (!g) return false;
        for (int i = 0; i < 16; ++i, StepFor(0.5))
            for (auto& c : g->customers)
                if (c && c->gameObject().activeSelf() && c->state == 0)
                    return PickTool(*g, 1 - c->cup, why) && Tap(c->gameObject(), why);
        return why = "no customer wants a cup", false;
    });
    return true;
}();

}  // namespace
}  // namespace bix
