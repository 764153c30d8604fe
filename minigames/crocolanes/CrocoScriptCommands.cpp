// Scenario commands that play the crocodile game with real touches on the two halves of the screen:
//   croco-dodge SECONDS    plays both lanes for that long: a quick tap on a lane's half when an
//                          obstacle comes down its crocodile's side, a held finger under a barrel
//   croco-crash            lets go until the next collision (at most 15 s)
#include <cmath>
#include <cstdlib>
#include <string>

#include "minigames/crocolanes/CrocoBix.h"
#include "platform/anim/TweenPosition.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/script/ScriptRunner.h"

namespace bix {
namespace {

struct Finger {
    int id;
    bool down = false;
    bool tapping = false;  // lifted on the next frame
};

CrocoBix* Game(std::string& why) {
    auto* g = World::Get().FindObjectOfType<CrocoBix>();
    if (!g) why = "no Crocodile lanes game running";
    return g;
}

// Which side the crocodile is on, or swimming to: -1 left, +1 right.
float Side(CrocodileLane& l) {
    if (!l.croco) return -1;
    const bool right = l.croco->direction() == TweenDirection::Forward &&
                       (l.croco->isPlaying() || l.croco->tweenFactor() > 0);
    return right ? 1.0f : -1.0f;
}

// What the lane's crocodile should do now: 0 nothing, 1 switch sides, 2 stay under.
int Decide(CrocodileLane& l) {
    const float crocoY = -0.7f;
    const float reach = 0.22f + 0.12f * l.obs_speed;
    int action = 0;
    for (auto* pool : {&l.obstacles, &l.obstacles_barrel})
        for (auto& o : *pool) {
            if (!o || !o->activeSelf()) continue;
            auto* ob = o->GetComponent<CrocoObstacle>();
            if (!ob || !ob->collidable) continue;
            const Vector3 p = o->transform().localPosition;
            if (ob->double_barrel) {
                if (p.y < crocoY + reach + 0.1f && p.y > -0.85f) return 2;
            } else if (p.y < crocoY + reach && p.y > crocoY - 0.05f && (p.x > 0) == (Side(l) > 0)) {
                action = 1;
            }
        }
    return action;
}

Vector2 OnHalf(bool right) {
    return WorldView::Current().ToScreen({right ? 0.3f : -0.3f, -0.3f, 0});
}

bool Dodge(CrocoBix& g, float seconds) {
    Engine* e = Engine::Current();
    Finger fingers[2] = {{31}, {32}};
    CrocodileLane* lanes[2] = {g.lane1.get(), g.lane2.get()};
    const int frames = static_cast<int>(std::lround(seconds * 60));
    for (int f = 0; f < frames && !g.ended(); ++f) {
        for (int i = 0; i < 2; ++i) {
            Finger& finger = fingers[i];
            CrocodileLane* l = lanes[i];
            const Vector2 at = OnHalf(l && l->right_lane);
            if (finger.tapping) {
                Input::InjectTouchEnd(finger.id, at);
                finger = {finger.id};
                continue;
            }
            if (!l || l->isError) continue;
            const int act = Decide(*l);
            if (act == 2 && !finger.down) {
                Input::InjectTouch(finger.id, at, true);
                finger.down = true;
            } else if (act != 2 && finger.down) {
                Input::InjectTouchEnd(finger.id, at);
                finger.down = false;
            } else if (act == 1 && !finger.down) {
                Input::InjectTouch(finger.id, at, true);
                finger.tapping = true;
            }
        }
        if (e) e->StepFixed();
    }
    for (Finger& finger : fingers)
        if (finger.down || finger.tapping) Input::InjectTouchEnd(finger.id, {0, 0});
    if (e) e->StepFixed();
    return true;
}

const bool registered = [] {
    ScriptRunner::RegisterCommand("croco-dodge", [](const std::vector<std::string>& args, std::string& why) {
        CrocoBix* g = Game(why);
        if (!g) return false;
        const float seconds = args.size() < 2 ? 10 : std::strtof(args[1].c_str(), nullptr);
        return Dodge(*g, seconds);
    });
    ScriptRunner::RegisterCommand("croco-crash", [](const std::vector<std::string>&, std::string& why) {
        CrocoBix* g = Game(why);
        if (!g) return false;
        Engine* e = Engine::Current();
        for (int f = 0; f < 15 * 60; ++f) {
            if ((g->lane1 && g->lane1->isError) || (g->lane2 && g->lane2->isError)) return true;
            if (e) e->StepFixed();
        }
        return why = "no collision in 15 s", false;
    });
    return true;
}();

}  // namespace
}  // namespace bix
