// Scenario commands that box through real taps on the two halves of the ring, waiting for the
// player's turn first (at most 20 s):
//   punchpow-repeat       taps the pattern back with its sides and its intervals
//   punchpow-wrong        taps the side that the next note is not
//   punchpow-offbeat      taps the first note, then the second one far too late
#include <cmath>

#include "minigames/punchpow/PunchPow.h"
#include "minigames/punchpow/PunchScript.h"
#include "minigames/punchpow/RithmController.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/script/ScriptHooks.h"
#include "platform/script/ScriptRunner.h"

namespace bix {
namespace {

constexpr double kFrame = 1.0 / 60;

RithmController* Turn(std::string& why) {
    auto* g = World::Get().FindObjectOfType<PunchPow>();
    if (!g || !g->rhythmCtrl) return why = "no Punch pow game running", nullptr;
    Engine* e = Engine::Current();
    for (int i = 0; i < 20 * 60 && g->rhythmCtrl->status != "play"; ++i)
        if (e) e->Step(kFrame);
    if (g->rhythmCtrl->status != "play")
        return why = "the clown never handed over (" + g->rhythmCtrl->status + ")", nullptr;
    return g->rhythmCtrl.get();
}

// One tap on a half; the tap's own frame and the release frame both pass.
bool Tap(int side, std::string& why) {
    auto* g = World::Get().FindObjectOfType<PunchPow>();
    if (!g) return why = "no Punch pow game running", false;
    Transform* t = g->transform().Find(side == 0 ? "Gloves/HalfL" : "Gloves/HalfR");
    if (!t) return why = "no half of the ring to tap", false;
    auto& hooks = ScriptHooks::Get();
    if (!hooks.tap) return why = "no input layer to tap with", false;
    if (!hooks.tap(t->gameObject(), why)) return false;
    if (Engine* e = Engine::Current()) e->Step(kFrame);
    return true;
}

// Lets the rest of an interval pass so that the next tap comes `seconds` after the last one.
void Rest(double seconds) {
    Engine* e = Engine::Current();
    int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames - 2 && e; ++i) e->Step(kFrame);
}

const bool registered = [] {
    ScriptRunner::RegisterCommand("punchpow-repeat", [](const std::vector<std::string>&, std::string& why) {
        RithmController* r = Turn(why);
        if (!r) return false;
        std::vector<int> drums = r->L_DrumPattern;
        std::vector<float> gaps;
        for (int i = 0; i < r->notes(); ++i) gaps.push_back(r->NoteLength(i));
        for (size_t i = 0; i < drums.size(); ++i) {
            if (i > 0) Rest(gaps[i - 1]);
            if (!Tap(drums[i], why)) return false;
        }
        return true;
    });
    ScriptRunner::RegisterCommand("punchpow-wrong", [](const std::vector<std::string>&, std::string& why) {
        RithmController* r = Turn(why);
        if (!r || !r->_kick) return false;
        int next = r->L_DrumPattern[static_cast<size_t>(r->_kick->contador)];
        return Tap(1 - next, why);
    });
    ScriptRunner::RegisterCommand("punchpow-offbeat", [](const std::vector<std::string>&, std::string& why) {
        RithmController* r = Turn(why);
        if (!r || r->L_DrumPattern.size() < 2) return why = "no pattern of two notes", false;
        int first = r->L_DrumPattern[0], second = r->L_DrumPattern[1];
        float late = r->NoteLength(0) * 2 + 0.3f;
        if (!Tap(first, why)) return false;
        Rest(late);
        return Tap(second, why);
    });
    return true;
}();

}  // namespace
}  // namespace bix
