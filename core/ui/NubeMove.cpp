/*
 * Adds speedX to x each frame until endX is passed, then fades the drawing out while it still
 * moves. Only at zero alpha does x return to startX, which hides the jump, and the other branch
 * then raises alpha to max_alpha.
 */
#include "core/ui/NubeMove.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Drawable.h"

namespace bix {

void NubeMove::Start() {
    auto* d = GetComponent<Drawable>();
    if (!d) {
        Destroy(*this);
        return;
    }
    svg = Ref<Drawable>(*d);
    // Varies the speed by up to 15% either way: 0.1 becomes 0.085 to 0.115, so clouds given one
    // speed drift apart.
    speedX += speedX * Random::Range(-0.15f, 0.15f);
    alpha = d->alpha();
}

void NubeMove::Update() {
    if (!svg) return;
    float dt = Time::deltaTime();
    Vector3& p = transform().localPosition;
    p.x += speedX * dt;
    p.z = 0;
    if (p.x > endX) {
        alpha -= spd_alpha * dt;
        if (alpha <= 0) {
            alpha = 0;
            p.x = startX;
        }
        svg->color = Color(col.r, col.g, col.b, alpha);
    } else if (alpha < max_alpha) {
        alpha = std::min(max_alpha, alpha + spd_alpha * dt);
        svg->color = Color(col.r, col.g, col.b, alpha);
    }
}

}  // namespace bix
