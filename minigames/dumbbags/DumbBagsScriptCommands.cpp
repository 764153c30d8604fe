// Scenario commands that play the bag-ordering game through real taps on its bags:
//   dumbbags-clear       taps every bag left in the delivery, in the order asked for
//   dumbbags-tap         taps the next bag asked for
//   dumbbags-wrong       taps a shown bag that is not the next one asked for
#include "minigames/dumbbags/BixBag.h"
#include "minigames/dumbbags/DumbBags.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/script/ScriptHooks.h"
#include "platform/script/ScriptRunner.h"

namespace bix {
namespace {

DumbBags* Game(std::string& why) {
    auto* g = World::Get().FindObjectOfType<DumbBags>();
    if (!g) why = "no Dumb bags game running";
    return g;
}

bool TapBag(BixBag& bag, std::string& why) {
    return ScriptHooks::TapAndRelease(bag.gameObject(), why);
}

// The standing bag that carries the number, or one that does not when `other`.
BixBag* Find(DumbBags& g, bool other, std::string& why) {
    if (g.numbers.empty()) return why = "no bag is asked for", nullptr;
    for (BixBag* b : g.ShownBags())
        if (b->colliderOn() && (b->no == g.numbers.front()) != other) return b;
    return why = other ? "no other bag to tap" : "the bags are not standing yet", nullptr;
}

bool TapNext(std::string& why) {
    DumbBags* g = Game(why);
    if (!g) return false;
    BixBag* b = Find(*g, false, why);
    return b && TapBag(*b, why);
}

const bool registered = [] {
    ScriptRunner::RegisterCommand(
        "dumbbags-tap", [](const std::vector<std::string>&, std::string& why) { return TapNext(why); });
    ScriptRunner::RegisterCommand("dumbbags-clear", [](const std::vector<std::string>&, std::string& why) {
        DumbBags* g = Game(why);
        if (!g) return false;
        size_t left = g->numbers.size();
        if (left == 0) return why = "no bag is asked for", false;
        for (size_t i = 0; i < left; ++i)
            if (!TapNext(why)) return false;
        return true;
    });
    ScriptRunner::RegisterCommand("dumbbags-wrong", [](const std::vector<std::string>&, std::string& why) {
        DumbBags* g = Game(why);
        if (!g) return false;
        BixBag* b = Find(*g, true, why);
        return b && TapBag(*b, why);
    });
    return true;
}();

}  // namespace
}  // namespace bix
