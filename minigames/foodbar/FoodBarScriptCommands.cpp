// Scenario commands that decide at Food bar's counter with real taps on its buttons:
//   foodbar-right        taps feed when the animal likes the food on the plate, discard when not
//   foodbar-wrong        taps the other one
#include "minigames/foodbar/FoodBar.h"
#include "minigames/foodbar/Foodstuff_bar.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/script/ScriptHooks.h"
#include "platform/script/ScriptRunner.h"

namespace bix {
namespace {

bool Decide(bool right, std::string& why) {
    auto* g = World::Get().FindObjectOfType<FoodBar>();
    if (!g) return why = "no Food bar game running", false;
    if (g->freeze_patience || !g->food_plate) return why = "the buttons are off between animals", false;
    bool feed = g->food_plate->liked() == right;
    Transform* t = g->transform().Find(feed ? "Feed" : "Discard");
    if (!t) return why = "no button to tap", false;
    return ScriptHooks::TapAndRelease(t->gameObject(), why);
}

const bool registered = [] {
    ScriptRunner::RegisterCommand(
        "foodbar-right", [](const std::vector<std::string>&, std::string& why) { return Decide(true, why); });
    ScriptRunner::RegisterCommand("foodbar-wrong", [](const std::vector<std::string>&, std::string& why) {
        return Decide(false, why);
    });
    return true;
}();

}  // namespace
}  // namespace bix
