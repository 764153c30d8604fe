#pragma once
#include <limits>
#include <vector>

#include "platform/core/Math.h"

namespace bix {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    float fraction = 0;  // along the cast, 0..1
    explicit operator bool() const { return collider != nullptr; }
};

// The 2D world's settings and queries: gravity, which layers collide, ray casts and point overlaps.
// Layers are the objects' GameObject::layer (0..31); changing an object's layer takes effect at the
// next physics step.
class Physics2D {
public:
    static constexpr unsigned AllLayers = ~0u;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static Vector2 gravity();
    static void set_gravity(Vector2 g);

    // The layer matrix: every pair collides unless told otherwise. Symmetric.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    static unsigned GetLayerCollisionMask(int layer);
    static void SetLayerCollisionMask(int layer, unsigned mask);
    static bool LayersCollide(int a, int b) { return !GetIgnoreLayerCollision(a, b); }
    static void ResetLayerMatrix();

    // Whether ray casts and overlaps report sensors.
    static bool queriesHitTriggers;

    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                                unsigned layerMask = AllLayers);
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Infinity,
                                                unsigned layerMask = AllLayers);
    static Collider2D* OverlapPoint(Vector2 point, unsigned layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, unsigned layerMask = AllLayers);
};

}  // namespace bix
