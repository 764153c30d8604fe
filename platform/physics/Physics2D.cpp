/*
 * Keeps the table of colliding layers and passes gravity and ray casts on to the physics world.
 * Each layer has a 32-bit mask whose bit b says whether it collides with layer b, and changes are
 * written to both layers' masks and then announced through RefilterAll. Point queries walk the
 * world's collider list and test each candidate exactly.
 */
#include "platform/physics/Physics2D.h"

#include <array>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld2D.h"

namespace bix {
namespace {

// Built on first use with all bits set, so it is ready even for a call made during static
// initialization.
std::array<unsigned, 32>& Matrix() {
    static std::array<unsigned, 32> m = [] {
        std::array<unsigned, 32> a;
        a.fill(~0u);
        return a;
    }();
    return m;
}

bool ValidLayer(int l) {
    return l >= 0 && l < 32;
}

}  // namespace

bool Physics2D::queriesHitTriggers = true;

Vector2 Physics2D::gravity() {
    return PhysicsWorld2D::Get().gravity();
}
void Physics2D::set_gravity(Vector2 g) {
    PhysicsWorld2D::Get().set_gravity(g);
}

// Clears or sets the pair in both rows, which keeps the table symmetric. For layers 2 and 5, row 2
// changes bit 5 and row 5 changes bit 2. Invalid layers are ignored.
void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) return;
    auto& m = Matrix();
    if (ignore) {
        m[a] &= ~(1u << b);
        m[b] &= ~(1u << a);
    } else {
        m[a] |= 1u << b;
        m[b] |= 1u << a;
    }
    PhysicsWorld2D::Get().RefilterAll();
}

// An invalid layer counts as ignored, matching the empty mask returned for it below.
bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    if (!ValidLayer(a) || !ValidLayer(b)) return true;
    return (Matrix()[a] & (1u << b)) == 0;
}

unsigned Physics2D::GetLayerCollisionMask(int layer) {
    return ValidLayer(layer) ? Matrix()[layer] : 0;
}

// Goes through IgnoreLayerCollision so that the other layers' rows change too. The world is
// refiltered once per layer, 32 times in all.
void Physics2D::SetLayerCollisionMask(int layer, unsigned mask) {
    if (!ValidLayer(layer)) return;
    for (int other = 0; other < 32; ++other) IgnoreLayerCollision(layer, other, (mask & (1u << other)) == 0);
}

void Physics2D::ResetLayerMatrix() {
    Matrix().fill(~0u);
    PhysicsWorld2D::Get().RefilterAll();
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, unsigned layerMask) {
    auto hits = PhysicsWorld2D::Get().Raycast(origin, direction, distance, layerMask, false);
    // A miss gives a default hit, which converts to false.
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                unsigned layerMask) {
    return PhysicsWorld2D::Get().Raycast(origin, direction, distance, layerMask, true);
}

// Returns the first match in the world's list order, which need not be the nearest or topmost. The
// cheap layer and sensor tests come before the geometric one.
Collider2D* Physics2D::OverlapPoint(Vector2 point, unsigned layerMask) {
    for (Collider2D* c : PhysicsWorld2D::Get().colliders())
        if ((layerMask & ContactFilter2D::LayerBit(c->gameObject().layer)) &&
            (queriesHitTriggers || !c->isTrigger) && c->OverlapPoint(point))
            return c;
    return nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, unsigned layerMask) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : PhysicsWorld2D::Get().colliders())
        if ((layerMask & ContactFilter2D::LayerBit(c->gameObject().layer)) &&
            (queriesHitTriggers || !c->isTrigger) && c->OverlapPoint(point))
            out.push_back(c);
    return out;
}

}  // namespace bix
