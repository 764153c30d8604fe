// Scenario commands that play the slingshot game with real taps on the sea:
//   slingshot-tap       taps the sea once: the rider turns
//   slingshot-rescue    turns the rider towards the rescue pickup until it rides through it (15 s at most)
//   slingshot-play S    plays for S seconds as a player would: turns back towards a rescue pickup left
//                       behind, and away from a bullet or the crocodile about to meet the rider, never
//                       into one
#include <cmath>
#include <cstdlib>

#include "minigames/slingshot/Slingshot.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/script/ScriptHooks.h"
#include "platform/script/ScriptRunner.h"

namespace bix {
namespace {

// Low on the sea, clear of the bar at the top.
constexpr Vector3 kTapAt{0.4f, -1.0f, 0};

_ControllerTirachinas* Game(std::string& why) {
    auto* g = World::Get().FindObjectOfType<_ControllerTirachinas>();
    if (!g) why = "no Slingshot surf game running";
    return g;
}

bool Rescue(_ControllerTirachinas& g, std::string& why) {
    Engine* e = Engine::Current();
    GameObject* p = g.L_monedas.empty() ? nullptr : g.L_monedas[0].get();
    auto* m = p ? p->GetComponent<MOnedasController>() : nullptr;
    if (!m || !g.pj) return why = "no rescue pickup", false;
    bool waiting = false;  // the pickup is out and not yet collected
    for (int frame = 0; frame < 15 * 60; ++frame) {
        if (!m->collected()) {
            waiting = true;
            const float ahead = (p->transform().position().y - g.pj->transform().position().y) * g.speedPJ;
            if (ahead < -0.02f) ScriptHooks::TouchWorld(kTapAt);  // behind the rider: turn back
        } else if (waiting) {
            return true;
        }
        if (e) e->StepFixed();
    }
    return why = "the rider did not reach the rescue pickup in 15 s", false;
}

// Whether an obstacle at `at` moving sideways at `vx`, of half size `half`, meets the rider riding at
// `vy` within the next 0.8 s (the rider's own box and a little margin included).
bool Meets(Vector3 rider, float vy, Vector3 at, float vx, Vector2 half) {
    constexpr float kRiderHalfX = 0.075f, kRiderHalfY = 0.15f;
    for (float t = 0; t <= 0.8f; t += 1.0f / 30) {
        const float dx = at.x + vx * t - rider.x, dy = at.y - (rider.y + vy * t);
        if (std::fabs(dx) < half.x + kRiderHalfX && std::fabs(dy) < half.y + kRiderHalfY) return true;
    }
    return false;
}

bool Play(_ControllerTirachinas& g, float seconds) {
    Engine* e = Engine::Current();
    const int frames = static_cast<int>(std::lround(seconds * 60));
    int calm = 0;  // frames until the next tap may come, so one threat brings one turn
    for (int f = 0; f < frames && !g.ended(); ++f) {
        if (calm > 0) {
            --calm;
        } else if (g.pj && g.moverPj) {
            const Vector3 r = g.pj->transform().position();
            const float vy = g.speedPJ * g.enunciado.velocidadPj;
            bool ahead = false, behind = false;
            auto look = [&](Vector3 at, float vx, Vector2 half) {
                ahead = ahead || Meets(r, vy, at, vx, half);
                behind = behind || Meets(r, -vy, at, vx, half);
            };
            for (auto& b : g.L_Balas)
                if (auto* c = b && b->activeSelf() ? b->GetComponent<_BalaController>() : nullptr;
                    c && c->mover)
                    look(b->transform().position(), c->irDerecha ? c->speed : -c->speed, {0.035f, 0.035f});
            if (auto* croc = World::Get().FindObjectOfType<CocodriloController>(); croc && croc->mover)
                look(croc->transform().position(), croc->irDerecha ? croc->speed : -croc->speed,
                     {0.15f, 0.05f});
            GameObject* p = g.L_monedas.empty() ? nullptr : g.L_monedas[0].get();
            auto* m = p ? p->GetComponent<MOnedasController>() : nullptr;
            const bool left =
                m && !m->collected() && (p->transform().position().y - r.y) * g.speedPJ < -0.02f;
            if ((ahead || left) && !behind) {
                ScriptHooks::TouchWorld(kTapAt);  // steps two frames itself
                calm = 12;
                ++f;
                continue;
            }
        }
        if (e) e->StepFixed();
    }
    return true;
}

const bool registered = [] {
    ScriptRunner::RegisterCommand("slingshot-tap", [](const std::vector<std::string>&, std::string& why) {
        if (!Game(why)) return false;
        ScriptHooks::TouchWorld(kTapAt);
        return true;
    });
    ScriptRunner::RegisterCommand("slingshot-rescue", [](const std::vector<std::string>&, std::string& why) {
        _ControllerTirachinas* g = Game(why);
        return g && Rescue(*g, why);
    });
    ScriptRunner::RegisterCommand("slingshot-play", [](const std::vector<std::string>& a, std::string& why) {
        _ControllerTirachinas* g = Game(why);
        if (!g) return false;
        char* end = nullptr;
        const float seconds = a.size() == 2 ? std::strtof(a[1].c_str(), &end) : 0;
        if (a.size() != 2 || !end || *end != '\0' || seconds <= 0)
            return why = "slingshot-play SECONDS", false;
        return Play(*g, seconds);
    });
    return true;
}();

}  // namespace
}  // namespace bix
