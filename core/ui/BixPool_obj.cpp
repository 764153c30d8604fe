/*
 * Sends an object across the view from random edges and, in a second component, releases unused
 * assets at a fixed interval. Start measures the enlarged screen box once, spawns, and schedules
 * Update_invoke, which reschedules itself and spawns again when it finds the object outside that
 * box. Between checks the object moves by the velocity Spawn gave its body.
 */
#include "core/ui/BixPool_obj.h"

#include <cmath>

#include "core/ui/UnusedAssets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace bix {

BixPool_obj::Launch BixPool_obj::LaunchFrom(int edge, float along, Vector2 target, float speed, Vector3 s) {
    Launch l;
    switch (edge) {
        case 0:
            l.position = {along, s.y, 0};
            break;
        case 1:
            l.position = {along, -s.y, 0};
            break;
        case 2:
            l.position = {s.x, along, 0};
            break;
        default:
            l.position = {-s.x, along, 0};
            break;
    }
    Vector2 d{target.x - l.position.x, target.y - l.position.y};
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    // Dividing by the length makes speed the only magnitude: from {0, 5} to {3, 1} the difference
    // is {3, -4} and the length 5, so speed 10 gives {6, -8}. A target equal to the start gives
    // zero velocity instead of a division by zero.
    l.velocity = len > 0 ? Vector2{d.x / len * speed, d.y / len * speed} : Vector2{0, 0};
    return l;
}

bool BixPool_obj::Outside(Vector3 p, Vector3 s) {
    // The comparisons are strict, so a point exactly on the border, where LaunchFrom places an
    // object, counts as inside.
    return p.x < -s.x || p.x > s.x || p.y < -s.y || p.y > s.y;
}

void BixPool_obj::Spawn(float minSpeed, float maxSpeed) {
    int edge = Random::Range(0, 4);
    float along = Random::Range(0.0f, edge < 2 ? screen.x : screen.y);
    // A random target within 3 units of the origin on each axis aims the object near the middle
    // while varying its path.
    float tx = Random::Range(-3.0f, 3.0f);
    float ty = Random::Range(-3.0f, 3.0f);
    float speed = Random::Range(minSpeed, maxSpeed);
    Launch l = LaunchFrom(edge, along, {tx, ty}, speed, screen);
    transform().set_position(l.position);
    if (auto* body = GetComponent<Rigidbody2D>()) {
        body->set_velocity({0, 0});
        body->set_velocity(l.velocity);
    }
}

void BixPool_obj::Start() {
    Vector3 corner = WorldView::Current().ToWorld(
        {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    screen = {corner.x * 1.15f, corner.y * 1.15f, 0};
    Spawn(0.5f, 19);
    Invoke("Update_invoke", update_time);
}

void BixPool_obj::Update_invoke() {
    // Coming back is slower than the first crossing.
    if (Outside(transform().position(), screen)) Spawn(0.5f, 10);
    Invoke("Update_invoke", update_time);
}

const MethodTable& BixPool_obj::Methods() const {
    static const MethodTable table =
        MethodTable::Of<BixPool_obj>({{"Update_invoke", &BixPool_obj::Update_invoke}});
    return table;
}

void Garbage::Collect() {
    UnusedAssets::Release();
}

void Garbage::Start() {
    Collect();
    InvokeRepeating("Collect", kPeriod, kPeriod);
}

const MethodTable& Garbage::Methods() const {
    static const MethodTable table = MethodTable::Of<Garbage>({{"Collect", &Garbage::Collect}});
    return table;
}

}  // namespace bix
