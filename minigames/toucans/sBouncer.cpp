/*
 * Shows a deflector for a limited time and sends the ball off along a new axis when it enters.
 * Enabling rebinds the animator and then draws a facing and starts the fade timer. The facing is
 * kept in the sign of the x scale alone, so code that rescales the object also changes how the
 * ball turns.
 */
#include "minigames/toucans/sBouncer.h"

#include <cmath>

#include "core/ui/AudioPlayThese.h"
#include "minigames/toucans/ToucansJungleRules.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace bix {

namespace {
// Snaps a velocity to its stronger axis; a tie counts as vertical, so {3, -3} gives kDown.
int DirOf(Vector2 v) {
    if (std::fabs(v.y) >= std::fabs(v.x)) return v.y < 0 ? kDown : kUp;
    return v.x > 0 ? kRight : kLeft;
}
Vector2 Along(int dir, float speed) {
    switch (dir) {
        case kDown:
            return {0, -speed};
        case kUp:
            return {0, speed};
        case kRight:
            return {speed, 0};
        default:
            return {-speed, 0};
    }
}
}  // namespace

bool sBouncer::plus() const {
    return transform().localScale.x >= 0;
}

void sBouncer::Fade() {
    if (anim) anim->SetTrigger("Disappear");
}

void sBouncer::Appear() {
    if (!anim) anim = Ref<Animator>(gameObject().GetComponent<Animator>());
    if (anim) {
        anim->ResetTrigger("Appear");
        anim->ResetTrigger("Disappear");
        anim->ResetTrigger("Hit");
        anim->SetTrigger("Appear");
    }
    transform().localScale =
        static_cast<float>(Random::Value()) * 10 > 5 ? Vector3{2, 2, 1} : Vector3{-2, 2, 1};
    // A Fade still pending from an earlier Appear would cut this showing short.
    CancelInvoke("Fade");
    Invoke("Fade", fade_time);
}

void sBouncer::OnEnable() {
    if (!anim) anim = Ref<Animator>(gameObject().GetComponent<Animator>());
    if (anim) anim->Rebind();
    Appear();
}

void sBouncer::OnDisable() {
    // This overwrites the old place, so the bouncer needs a new position when it is shown again.
    transform().localPosition = {-10, -10, 1};
}

void sBouncer::OnTriggerEnter2D(Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    if (anim) anim->SetTrigger("Hit");
    if (auto* sounds = gameObject().GetComponent<AudioPlayThese>()) sounds->PlayRandom();
    GameObject& ball = other.gameObject();
    // Centring the ball first makes it leave along the bouncer's own row or column, not from where
    // it touched the collider.
    ball.transform().set_position(transform().position());
    auto* rb = ball.GetComponent<Rigidbody2D>();
    if (!rb) return;
    const Vector2 v = rb->velocity();
    const float speed = std::sqrt(v.x * v.x + v.y * v.y);
    if (speed <= 0) return;  // a ball at rest keeps its velocity
    rb->set_velocity(Along(ToucansJungleRules::Turn(DirOf(v), plus()), speed));
}

const MethodTable& sBouncer::Methods() const {
    static const MethodTable table = MethodTable::Of<sBouncer>({{"Fade", &sBouncer::Fade}});
    return table;
}

}  // namespace bix
