// Scenario commands that play the tree game through real taps on its ornaments:
//   treedecor-hit        taps an ornament that has a twin on the tree
//   treedecor-wrong      taps an ornament that has no twin
//   treedecor-clear      taps repeats until no two alike are left
#include "minigames/treedecor/DecorItem.h"
#include "minigames/treedecor/TreeDecor.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/script/ScriptHooks.h"
#include "platform/script/ScriptRunner.h"

namespace bix {
namespace {

TreeDecor* Game(std::string& why) {
    auto* g = World::Get().FindObjectOfType<TreeDecor>();
    if (!g) why = "no Tree decor game running";
    return g;
}

DecorItem* Find(TreeDecor& g, bool twin) {
    for (auto& item : g.apool)
        if (item && item->gameObject().activeInHierarchy() && g.HasTwin(*item) == twin) return item.get();
    return nullptr;
}

bool Tap(TreeDecor& g, bool twin, std::string& why) {
    DecorItem* item = Find(g, twin);
    if (!item) return why = twin ? "no repeated ornament on the tree" : "every ornament has a twin", false;
    return ScriptHooks::TapAndRelease(item->gameObject(), why);
}

const bool registered = [] {
    ScriptRunner::RegisterCommand("treedecor-hit", [](const std::vector<std::string>&, std::string& why) {
        TreeDecor* g = Game(why);
        return g && Tap(*g, true, why);
    });
    ScriptRunner::RegisterCommand("treedecor-wrong", [](const std::vector<std::string>&, std::string& why) {
        TreeDecor* g = Game(why);
        return g && Tap(*g, false, why);
    });
    ScriptRunner::RegisterCommand("treedecor-clear", [](const std::vector<std::string>&, std::string& why) {
        TreeDecor* g = Game(why);
        if (!g) return false;
        if (!Find(*g, true)) return why = "no repeated ornament on the tree", false;
        while (Find(*g, true))
            if (!Tap(*g, true, why)) return false;
        return true;
    });
    return true;
}();

}  // namespace
}  // namespace bix
