/*
 * OnEnable throws a fresh set of pieces, and Update moves, spins, fades and finally destroys them
 * by age. Both work on pieces_; once no piece is alive, Update empties it and switches the object
 * off, so that showing it again starts another burst.
 */
#include "game/gameplay/Confetti.h"

#include <cmath>

#include "game/gameplay/BuildKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Sprite.h"

namespace bix {

void Confetti::OnEnable() {
    // Pieces left over from a burst that was cut short go first, so two bursts do not mix.
    for (auto& p : pieces_)
        if (p.sprite) Destroy(p.sprite->gameObject());
    pieces_.clear();
    for (int i = 0; i < pieces; ++i) {
        Sprite& s =
            BuildKit::MakeSprite(&transform(), "Piece", "UI/Game/confetti.svg", pieceSize, {}, sortingOrder);
        s.color = colors.empty() ? Color::white() : colors[Random::Range(0, static_cast<int>(colors.size()))];
        // A fan upwards, wider than it is tall, so the pieces rain over the whole panel.
        float angle = Random::Range(25.0f, 155.0f) * Mathf::Deg2Rad;
        float v = speed * Random::Range(0.45f, 1.0f);
        Piece p;
        p.sprite = Ref<Sprite>(s);
        p.velocity = {std::cos(angle) * v, std::sin(angle) * v};
        p.spin = Random::Range(-540.0f, 540.0f);
        s.transform().localEulerAngles.z = Random::Range(0.0f, 360.0f);
        pieces_.push_back(p);
    }
}

void Confetti::Update() {
    float dt = Time::deltaTime();
    for (auto& p : pieces_) {
        Sprite* s = p.sprite.get();
        if (!s) continue;
        p.age += dt;
        p.velocity.y -= gravity * dt;
        // The power of dt makes the slowdown independent of frame rate: 60% of the sideways speed
        // is left after each second.
        p.velocity.x *= std::pow(0.6f, dt);  // air slows the pieces sideways
        Vector3& at = s->transform().localPosition;
        at.x += p.velocity.x * dt;
        at.y += p.velocity.y * dt;
        s->transform().localEulerAngles.z += p.spin * dt;
        float left = lifetime - p.age;
        // Opaque until the last half second, then an even fade: with 0.25 s left the alpha is 0.5.
        s->set_alpha(Mathf::Clamp01(left / 0.5f));
        if (left <= 0) Destroy(s->gameObject());
    }
    if (alive() == 0 && !pieces_.empty()) {
        pieces_.clear();
        gameObject().SetActive(false);
    }
}

int Confetti::alive() const {
    int n = 0;
    for (auto& p : pieces_)
        if (p.sprite && !p.sprite->gameObject().IsPendingDestroy()) ++n;
    return n;
}

}  // namespace bix
