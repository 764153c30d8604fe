#pragma once
#include <cstdint>
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/physics/ContactFilter2D.h"

class b2Fixture;

namespace bix {

class Rigidbody2D;

// The shape of a collider in its object's local space, before the object's scale.
struct ColliderShape2D {
    enum class Kind { Box, Circle } kind = Kind::Box;
    Vector2 center;
    Vector2 halfSize;  // box
    float radius = 0;  // circle
};

// Axis-aligned rectangle in world space.
struct Bounds2D {
    Vector2 min, max;
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// A 2D collider: solid, or a sensor (isTrigger) that reports enter and exit without pushing. It joins the
// Rigidbody2D of its own object; without one it is a static body that follows its Transform.
// Contacts reach the object's components through OnTriggerEnter2D/Exit2D and OnCollisionEnter2D/Exit2D,
// and anyone may subscribe to the events below, optionally filtered by tag, name or layer.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger = false;
    Vector2 offset;

    Event<Collider2D&> onTriggerEnter, onTriggerExit, onCollisionEnter, onCollisionExit;

    using Handler = std::function<void(Collider2D&)>;
    [[nodiscard]] Subscription OnTriggerEnter(ContactFilter2D filter, Handler h);
    [[nodiscard]] Subscription OnTriggerExit(ContactFilter2D filter, Handler h);
    [[nodiscard]] Subscription OnCollisionEnter(ContactFilter2D filter, Handler h);
    [[nodiscard]] Subscription OnCollisionExit(ContactFilter2D filter, Handler h);

    virtual ColliderShape2D Shape() const = 0;

    Rigidbody2D* attachedRigidbody() const;
    bool CompareTag(std::string_view t) const;
    // Exact tests against the current Transform (no physics step needed), for picking.
    bool OverlapPoint(Vector2 world) const;
    Bounds2D bounds() const;
    uint64_t serial() const { return serial_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;
    b2Fixture* fixture_ = nullptr;
    bool attached_ = false;
    // What the fixture was last built from, to notice edits.
    ColliderShape2D built_;
    Vector2 builtScale_;
    bool builtTrigger_ = false;
    int builtLayer_ = 0;
    uint64_t serial_ = 0;
};

}  // namespace bix
