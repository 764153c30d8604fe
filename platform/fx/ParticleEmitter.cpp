/*
 * Keeps round particles in one vector and moves, fades, draws and drops them. Update runs Simulate
 * once a frame: living particles advance, expired ones are erased, and only then does the steady
 * rate add new ones, so a newcomer is first drawn where it started and can use the room just freed
 * under maxParticles. Play and Stop switch the steady rate, while Emit works whether or not the
 * emitter is running.
 */
#include "platform/fx/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/RenderContext.h"

namespace bix {
namespace {
uint64_t g_emitters = 0;
}

void ParticleEmitter::Start() {
    if (playOnAwake) Play();
}

float ParticleEmitter::Rand() {
    // xorshift64*: small and plenty for sparkles.
    if (!seeded_) {
        seeded_ = true;
        // A zero state would make xorshift return zero for ever. Seed 0 therefore takes a multiple
        // of an odd constant, with a counter shared by the emitters.
        state_ = seed ? seed : 0x9E3779B97F4A7C15ull * ++g_emitters;
    }
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    // Keeps the top 24 bits, which a float holds exactly, so the result cannot round up to 1.
    return static_cast<float>((state_ * 0x2545F4914F6CDD1Dull) >> 40) / static_cast<float>(1ull << 24);
}

void ParticleEmitter::Play() {
    emitting_ = true;
    emitTime_ = 0;
    accumulator_ = 0;
    if (burst > 0) Emit(burst);
}

void ParticleEmitter::Stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleEmitter::Emit(int count) {
    const Transform& t = transform();
    Vector2 origin = t.TransformPoint({0, 0, 0}).xy();
    float turn = t.rotationZ();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        p.position = origin + Vector2(Spread(0, emitBox.x * 0.5f), Spread(0, emitBox.y * 0.5f));
        float a = (Spread(angle, spread * 0.5f) + turn) * Mathf::Deg2Rad;
        float v = std::max(0.0f, Spread(speed, speedRandom));
        p.velocity = {std::cos(a) * v, std::sin(a) * v};
        p.lifetime = std::max(0.01f, Spread(lifetime, lifetimeRandom));
        p.radius = radius;
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleEmitter::Simulate(float dt) {
    if (dt <= 0) return;
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        float k = std::min(p.age / p.lifetime, 1.0f);
        p.color = Color::Lerp(startColor, endColor, k);
        p.radius = endRadius < 0 ? radius : radius + (endRadius - radius) * k;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting_) return;
    float active = dt;
    if (duration >= 0) {
        // Only what is left of the duration counts: with duration 1, emitTime_ 0.9 and dt 0.25,
        // active is 0.1.
        active = std::min(dt, std::max(0.0f, duration - emitTime_));
        emitTime_ += dt;
        if (emitTime_ >= duration) emitting_ = false;
    }
    accumulator_ += rate * active;
    // Whole particles go out and the fraction carries over: rate 10 at dt 0.016 adds 0.16 a frame,
    // so the first comes on the seventh frame. Those refused by maxParticles are not owed later.
    int n = static_cast<int>(accumulator_);
    if (n > 0) {
        accumulator_ -= static_cast<float>(n);
        Emit(n);
    }
}

void ParticleEmitter::Update() {
    Simulate(ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleEmitter::Draw(RenderContext& ctx) {
    for (auto& p : particles_) ctx.FillCircle(p.position, p.radius, p.color * color);
}

}  // namespace bix
