#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/Physics2D.h"

namespace bix {

class Collider2D;
class GameObject;
class Rigidbody2D;

// The one Box2D world of the process. Colliders and bodies join it when enabled and leave when
// disabled; the physics module steps it once per frame. Box2D works best with objects of 0.1 to 10
// metres while the game's world is 2 units high, so positions are scaled by kScale on the way in.
//
// Sensors are matched by our own overlap pass rather than Box2D's contacts, because Box2D only pairs a
// dynamic body with something, and the game's triggers are mostly moved by their Transforms. A trigger
// pair needs one sensor, at least one side with a Rigidbody2D of any type, and layers that collide.
// Contacts found during a step are delivered after it, never from inside Box2D.
class PhysicsWorld2D {
public:
    static constexpr float kScale = 10.0f;
    static PhysicsWorld2D& Get();

    void Step(float dt);    // sync Transforms in, simulate, write poses back, deliver contacts
    void SyncTransforms();  // carry moved Transforms and edited colliders into Box2D
    void Reset();           // drop everything (engine start and shutdown)

    void Attach(Collider2D& c);
    void Detach(Collider2D& c);
    void Attach(Rigidbody2D& rb);
    void Detach(Rigidbody2D& rb);
    void RefilterAll();  // the layer matrix changed

    Vector2 gravity() const { return gravity_; }
    void set_gravity(Vector2 g);

    std::vector<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float distance, unsigned mask,
                                      bool all);
    const std::vector<Collider2D*>& colliders() const { return colliders_; }
    size_t bodyCount() const;
    size_t touchingTriggerPairs() const;

    ~PhysicsWorld2D();

private:
    PhysicsWorld2D();
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::vector<Collider2D*> colliders_;
    Vector2 gravity_{0, -9.81f};
    uint64_t nextSerial_ = 1;
};

}  // namespace bix
