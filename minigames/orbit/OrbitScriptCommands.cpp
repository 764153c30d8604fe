// Scenario commands that play the orbit game with real touches on its cannons, each waiting (at most
// 10 s) for the moment its shot would meet the planet it wants, then for the shot to land:
//   orbit-hit       fires a cannon whose shot will meet a planet of its own colour
//   orbit-miss      fires a cannon whose shot will meet another colour or nothing
//   orbit-board     hits until the board is cleared
#include <cmath>

#include "minigames/orbit/OrbitCannon.h"
#include "minigames/orbit/OrbitGame.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/script/ScriptHooks.h"
#include "platform/script/ScriptRunner.h"

namespace bix {
namespace {

constexpr float kShotRadius = 0.025f;

// What a shot fired now from `cannon` would meet first: the planet's slot, or -1 for nothing.
int Predict(OrbitGame& g, OrbitCannon& cannon) {
    if (!g.Orbits) return -1;
    const Vector3 centre = g.Orbits->transform().position();
    const float x = cannon.transform().position().x;
    // Frame by frame, as the world sees it: the shot leaves one frame after the finger goes down.
    constexpr float kFrame = 1.0f / 60;
    for (int k = 0; k < 40; ++k) {
        const float y = OrbitRules::kShotStartY + OrbitRules::kShotSpeed * kFrame * static_cast<float>(k);
        if (y > OrbitRules::kTopY) break;
        const float turn = g.rotate_speed * kFrame * static_cast<float>(k + 1) * 3.14159265f / 180.0f;
        for (auto& p : g.PlanetsON) {
            if (!p || !p->activeSelf()) continue;
            auto* col = p->GetComponent<CircleCollider2D>();
            const float r = col ? col->radius * p->transform().localScale.x : 0.05f;
            Vector3 at = p->transform().position();
            const float dx = at.x - centre.x, dy = at.y - centre.y;
            const float px = centre.x + dx * std::cos(turn) - dy * std::sin(turn);
            const float py = centre.y + dx * std::sin(turn) + dy * std::cos(turn);
            // Only a clear meeting counts, so a graze the steps might miss is never taken for one.
            if (std::hypot(px - x, py - y) < 0.7f * (r + kShotRadius)) return OrbitRules::SlotOf(p->name);
        }
    }
    return -1;
}

OrbitGame* Game(std::string& why) {
    auto* g = World::Get().FindObjectOfType<OrbitGame>();
    if (!g) why = "no Orbit game running";
    return g;
}

std::vector<OrbitCannon*> Armed(OrbitGame& g) {
    std::vector<OrbitCannon*> out;
    for (auto* c : {g.CannonL.get(), g.CannonC.get(), g.CannonR.get()})
        if (c && c->gameObject().activeInHierarchy() && c->bullet_num > 0) out.push_back(c);
    return out;
}

bool Fire(OrbitGame& g, bool hit, std::string& why) {
    Engine* e = Engine::Current();
    for (int frame = 0; frame < 10 * 60; ++frame) {
        for (OrbitCannon* c : Armed(g)) {
            const int meets = Predict(g, *c);
            if ((meets == c->color) != hit) continue;
            const Vector3 at = c->transform().position();
            ScriptHooks::TouchWorld({at.x, at.y, 0});
            // Until the shot has landed or left.
            for (int i = 0; i < 60 && c->bullet && c->bullet->activeSelf(); ++i)
                if (e) e->StepFixed();
            return true;
        }
        if (e) e->StepFixed();
    }
    return why = hit ? "no shot would meet a planet of its colour" : "every shot would meet its colour",
           false;
}

const bool registered = [] {
    ScriptRunner::RegisterCommand("orbit-hit", [](const std::vector<std::string>&, std::string& why) {
        OrbitGame* g = Game(why);
        return g && Fire(*g, true, why);
    });
    ScriptRunner::RegisterCommand("orbit-miss", [](const std::vector<std::string>&, std::string& why) {
        OrbitGame* g = Game(why);
        return g && Fire(*g, false, why);
    });
    ScriptRunner::RegisterCommand("orbit-board", [](const std::vector<std::string>&, std::string& why) {
        OrbitGame* g = Game(why);
        if (!g) return false;
        for (int shots = 0; shots < 30; ++shots) {
            bool left = false;
            for (auto& p : g->PlanetsON)
                if (p && p->activeSelf() && p->name != "White") left = true;
            if (!left) return true;
            if (!Fire(*g, true, why)) return false;
        }
        return why = "the board was not cleared in 30 shots", false;
    });
    return true;
}();

}  // namespace
}  // namespace bix
