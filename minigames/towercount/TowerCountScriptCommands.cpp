// Scenario commands that type on Tower count's keypad with real taps:
//   towercount-answer        types the right total and confirms
//   towercount-wrong         types a wrong total and confirms
#include "minigames/keypads/sKeyPad.h"
#include "minigames/towercount/TowerCount.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/script/ScriptHooks.h"
#include "platform/script/ScriptRunner.h"

namespace bix {
namespace {

// Finds the key by its path below the game object and taps it like a player would. On failure the
// comma expression fills why first and then yields false.
bool TapPath(TowerCount& g, const std::string& path, std::string& why) {
    Transform* t = g.transform().Find(path);
    if (!t) return why = "no key " + path, false;
    return ScriptHooks::TapAndRelease(t->gameObject(), why);
}

// Sends the decimal digits left to right and then Confirm, stopping at the first tap that fails.
// Row1 holds 1 to 4, Row2 holds 5 to 9, and Row3 holds 0 and Confirm: 40 taps Row1/Key4,
// Row3/Key0, Row3/Confirm. The value must not be negative, as a minus sign has no key.
bool Type(int value, std::string& why) {
    auto* g = World::Get().FindObjectOfType<TowerCount>();
    if (!g) return why = "no Tower count game running", false;
    for (char ch : std::to_string(value)) {
        int d = ch - '0';
        std::string row = d == 0 ? "Row3" : d <= 4 ? "Row1" : "Row2";
        if (!TapPath(*g, "Canvas/Keypad/" + row + "/Key" + std::to_string(d), why)) return false;
    }
    return TapPath(*g, "Canvas/Keypad/Row3/Confirm", why);
}

// Initialising this constant registers both commands, so nothing has to call into this code.
const bool registered = [] {
    ScriptRunner::RegisterCommand("towercount-answer", [](const std::vector<std::string>&, std::string& why) {
        auto* g = World::Get().FindObjectOfType<TowerCount>();
        if (!g) return why = "no Tower count game running", false;
        return Type(g->total(), why);
    });
    ScriptRunner::RegisterCommand("towercount-wrong", [](const std::vector<std::string>&, std::string& why) {
        auto* g = World::Get().FindObjectOfType<TowerCount>();
        if (!g) return why = "no Tower count game running", false;
        // One more than the total can't equal it, though it may need another digit: 9 is typed as
        // 10.
        return Type(g->total() + 1, why);
    });
    return true;
}();

}  // namespace
}  // namespace bix
