#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/render/Drawable.h"

namespace bix {

// A small emitter of round particles: a steady rate and/or bursts, each particle flying off at a random
// speed and direction within a cone, pulled by gravity, and fading (and optionally shrinking) over its
// lifetime. Particles live in the emitter's drawing space (world or UI units), so moving the emitter
// leaves the ones already out behind. It draws its own random numbers, so sparkles never shift the
// game's seeded draws.
class ParticleEmitter : public Drawable {
public:
    struct Particle {
        Vector2 position, velocity;
        float age = 0, lifetime = 1, radius = 0.02f;
        Color color;
    };

    float rate = 10;                   // particles per second while emitting
    int burst = 0;                     // emitted at once on Play
    float lifetime = 1;                // seconds
    float lifetimeRandom = 0;          // +- seconds
    float speed = 1, speedRandom = 0;  // units per second, +- random
    float angle = 90;                  // degrees, direction of the cone's middle (90 is up)
    float spread = 360;                // degrees of the cone
    Color startColor = Color::white();
    Color endColor = Color(1, 1, 1, 0);  // the colour at the end of a life (fades by default)
    float radius = 0.02f;                // units
    float endRadius = -1;                // radius at the end of a life; below 0 keeps `radius`
    Vector2 gravity;                     // units per second squared
    Vector2 emitBox;                     // particles start anywhere inside this box around the emitter
    int maxParticles = 200;
    float duration = -1;      // seconds of emission after Play; below 0 forever
    bool playOnAwake = true;  // starts before its first frame
    bool ignoreTimeScale = false;
    uint64_t seed = 0;  // 0: a different stream for every emitter

    void Play();
    void Stop(bool clear = false);  // no new particles; clear removes the ones out now
    void Emit(int count);
    void Simulate(float dt);
    bool isEmitting() const { return emitting_; }
    bool isAlive() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    void Start() override;
    void Update() override;
    void Draw(RenderContext& ctx) override;
    bool PutLook(Look& look) const override {
        look.PutAll(particles_);
        return true;
    }

private:
    float Rand();  // [0, 1)
    float Spread(float around, float plusMinus) { return around + (Rand() * 2 - 1) * plusMinus; }
    std::vector<Particle> particles_;
    bool emitting_ = false;
    float accumulator_ = 0, emitTime_ = 0;
    uint64_t state_ = 0;
    bool seeded_ = false;
};

}  // namespace bix
