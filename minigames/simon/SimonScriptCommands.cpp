// Scenario commands that play Simon through real taps on its pads:
//   simon-repeat        taps the pads of the sequence being asked for, in order
//   simon-miss          taps one pad that is not the next one asked for
#include "minigames/simon/MusicHolder.h"
#include "minigames/simon/SimonBix_control.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/script/ScriptHooks.h"
#include "platform/script/ScriptRunner.h"

namespace bix {
namespace {

SimonBix_control* Game(std::string& why) {
    auto* g = World::Get().FindObjectOfType<SimonBix_control>();
    if (!g) why = "no Simon game running";
    return g;
}

bool TapPad(SimonBix_control& g, int num, std::string& why) {
    for (auto& p : g.MusicHolders)
        if (p && p->num == num) {
            return ScriptHooks::TapAndRelease(p->gameObject(), why);
        }
    return why = "no pad " + std::to_string(num), false;
}

bool Ready(SimonBix_control& g, std::string& why) {
    if (g.titleText() != "Repeat!" || g.MusicHolders.empty() || !g.MusicHolders[0]->clickable)
        return why = "the pads are not asking for a repeat (" + g.titleText() + ")", false;
    return true;
}

const bool registered = [] {
    ScriptRunner::RegisterCommand("simon-repeat", [](const std::vector<std::string>&, std::string& why) {
        SimonBix_control* g = Game(why);
        if (!g || !Ready(*g, why)) return false;
        std::vector<int> seq = g->sequence();
        for (size_t i = static_cast<size_t>(g->position()); i < seq.size(); ++i)
            if (!TapPad(*g, seq[i], why)) return false;
        return true;
    });
    ScriptRunner::RegisterCommand("simon-miss", [](const std::vector<std::string>&, std::string& why) {
        SimonBix_control* g = Game(why);
        if (!g || !Ready(*g, why)) return false;
        int next = g->sequence()[static_cast<size_t>(g->position())];
        return TapPad(*g, (next + 1) % static_cast<int>(g->MusicHolders.size()), why);
    });
    return true;
}();

}  // namespace
}  // namespace bix
