/*
 * Ties a collider to the physics world and answers geometric questions about it. Enabling attaches
 * it and disabling detaches it; filtered subscriptions wrap the plain contact events. The point
 * test and bounds call the subclass's Shape and apply the current Transform themselves, so they
 * need no physics step.
 */
#include "platform/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace bix {
namespace {

// The filter and handler are moved into the subscribed function, so the caller's copies need not
// outlive the call. The filter is tested at each event, against the other object's tag, name and
// layer at that moment.
Subscription Filtered(Event<Collider2D&>& ev, ContactFilter2D filter, Collider2D::Handler h) {
    return ev.Subscribe([filter = std::move(filter), h = std::move(h)](Collider2D& other) {
        if (filter.Matches(other.gameObject())) h(other);
    });
}

}  // namespace

Collider2D::~Collider2D() {
    if (attached_) PhysicsWorld2D::Get().Detach(*this);
}

void Collider2D::OnEnable() {
    PhysicsWorld2D::Get().Attach(*this);
}
void Collider2D::OnDisable() {
    PhysicsWorld2D::Get().Detach(*this);
}

Subscription Collider2D::OnTriggerEnter(ContactFilter2D f, Handler h) {
    return Filtered(onTriggerEnter, std::move(f), std::move(h));
}
Subscription Collider2D::OnTriggerExit(ContactFilter2D f, Handler h) {
    return Filtered(onTriggerExit, std::move(f), std::move(h));
}
Subscription Collider2D::OnCollisionEnter(ContactFilter2D f, Handler h) {
    return Filtered(onCollisionEnter, std::move(f), std::move(h));
}
Subscription Collider2D::OnCollisionExit(ContactFilter2D f, Handler h) {
    return Filtered(onCollisionExit, std::move(f), std::move(h));
}

// Walks from this object up through its parents and returns the nearest active body. A disabled
// one is passed over, so a parent's body can be found instead.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (Transform* t = &transform(); t; t = t->parent())
        if (auto* rb = t->gameObject().GetComponent<Rigidbody2D>())
            if (rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

bool Collider2D::CompareTag(std::string_view t) const {
    return gameObject().tag == t;
}

bool Collider2D::OverlapPoint(Vector2 world) const {
    ColliderShape2D s = Shape();
    Vector3 ls = transform().lossyScale();
    // A scale near zero leaves no area to hit and could not be inverted for the box test below.
    if (std::fabs(ls.x) < 1e-9f || std::fabs(ls.y) < 1e-9f) return false;
    if (s.kind == ColliderShape2D::Kind::Circle) {
        Vector2 c = transform().TransformPoint(Vector3(s.center)).xy();
        // Circles stay round: radius 0.5 under a scale of (2, 3) tests as 1.5.
        float r = std::fabs(s.radius) * std::max(std::fabs(ls.x), std::fabs(ls.y));
        return (world - c).magnitude() <= r;
    }
    // Boxes are tested in local space, where their sides are axis-aligned whatever the rotation.
    // Using the object's own z keeps the point in its plane.
    Vector3 local = transform().InverseTransformPoint(Vector3(world.x, world.y, transform().position().z));
    return std::fabs(local.x - s.center.x) <= std::fabs(s.halfSize.x) &&
           std::fabs(local.y - s.center.y) <= std::fabs(s.halfSize.y);
}

Bounds2D Collider2D::bounds() const {
    ColliderShape2D s = Shape();
    if (s.kind == ColliderShape2D::Kind::Circle) {
        Vector3 ls = transform().lossyScale();
        Vector2 c = transform().TransformPoint(Vector3(s.center)).xy();
        float r = std::fabs(s.radius) * std::max(std::fabs(ls.x), std::fabs(ls.y));
        return {c - Vector2(r, r), c + Vector2(r, r)};
    }
    // Starts inside out, so the first corner replaces both limits.
    Bounds2D b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) {
            // All four corners are needed because rotation can make any of them the extreme: a 2
            // by 2 box turned 45 degrees reaches about 1.414 each way.
            Vector2 corner = transform()
                                 .TransformPoint(Vector3(s.center.x + sx * s.halfSize.x,
                                                         s.center.y + sy * s.halfSize.y, 0))
                                 .xy();
            b.min = {std::min(b.min.x, corner.x), std::min(b.min.y, corner.y)};
            b.max = {std::max(b.max.x, corner.x), std::max(b.max.y, corner.y)};
        }
    return b;
}

}  // namespace bix
