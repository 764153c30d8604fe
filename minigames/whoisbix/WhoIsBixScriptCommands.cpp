// Scenario commands that play Who is Bix through real taps on its cards:
//   whoisbix-hit         taps a card that meets every condition and has not been tapped
//   whoisbix-wrong       taps a card that breaks a condition
//   whoisbix-clear       taps every right card left on the board
#include "minigames/whoisbix/WhoIsBix.h"
#include "minigames/whoisbix/WhoIsThis.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/script/ScriptHooks.h"
#include "platform/script/ScriptRunner.h"

namespace bix {
namespace {

WhoIsBix* Game(std::string& why) {
    auto* g = World::Get().FindObjectOfType<WhoIsBix>();
    if (!g) why = "no Who is Bix game running";
    return g;
}

WhoIsThis* Find(WhoIsBix& g, bool right) {
    for (WhoIsThis* c : g.OnBoard())
        if (c->clickable && g.MeetsAll(*c) == right) return c;
    return nullptr;
}

bool Tap(WhoIsBix& g, bool right, std::string& why) {
    WhoIsThis* c = Find(g, right);
    if (!c) return why = right ? "no right card left on the board" : "no wrong card left on the board", false;
    return ScriptHooks::TapAndRelease(c->gameObject(), why);
}

const bool registered = [] {
    ScriptRunner::RegisterCommand("whoisbix-hit", [](const std::vector<std::string>&, std::string& why) {
        WhoIsBix* g = Game(why);
        return g && Tap(*g, true, why);
    });
    ScriptRunner::RegisterCommand("whoisbix-wrong", [](const std::vector<std::string>&, std::string& why) {
        WhoIsBix* g = Game(why);
        return g && Tap(*g, false, why);
    });
    ScriptRunner::RegisterCommand("whoisbix-clear", [](const std::vector<std::string>&, std::string& why) {
        WhoIsBix* g = Game(why);
        if (!g) return false;
        if (!Find(*g, true)) return why = "no right card left on the board", false;
        while (Find(*g, true))
            if (!Tap(*g, true, why)) return false;
        return true;
    });
    return true;
}();

}  // namespace
}  // namespace bix
