/*
 * Forwards settings, velocities and pushes to the Box2D body while one is attached, and keeps them
 * in fields while none is. OnEnable and OnDisable hand the component to PhysicsWorld2D, which sets
 * body_, calls ApplyTo() to load the stored state and saves the velocity on detach. Lengths are
 * multiplied by K for Box2D, and angular velocities are degrees outside, radians inside.
 */
#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld2D.h"

namespace bix {
namespace {
constexpr float K = PhysicsWorld2D::kScale;

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        default:
            return b2_staticBody;
    }
}
}  // namespace

// body_ is null once detached or after a world reset, and then there is nothing to release.
Rigidbody2D::~Rigidbody2D() {
    if (body_) PhysicsWorld2D::Get().Detach(*this);
}

void Rigidbody2D::OnEnable() {
    PhysicsWorld2D::Get().Attach(*this);
}
void Rigidbody2D::OnDisable() {
    PhysicsWorld2D::Get().Detach(*this);
}

void Rigidbody2D::ApplyTo(b2Body& b) {
    b.SetType(ToB2(type_));
    b.SetGravityScale(gravityScale_);
    b.SetFixedRotation(freezeRotation_);
    if (type_ != RigidbodyType2D::Static) {
        b.SetLinearVelocity(b2Vec2(velocity_.x * K, velocity_.y * K));
        b.SetAngularVelocity(angularVelocity_ * Mathf::Deg2Rad);
    }
    if (type_ == RigidbodyType2D::Dynamic) {
        if (pendingForce_ != Vector2())
            b.ApplyForceToCenter(b2Vec2(pendingForce_.x * K, pendingForce_.y * K), true);
        if (pendingImpulse_ != Vector2())
            b.ApplyLinearImpulseToCenter(b2Vec2(pendingImpulse_.x * K, pendingImpulse_.y * K), true);
        // Torque is force times arm and both carry the length scale, hence K twice: 2 becomes 200.
        // Mass is not scaled, so forces take K once.
        if (pendingTorque_ != 0) b.ApplyTorque(pendingTorque_ * K * K, true);
        if (pendingAngularImpulse_ != 0) b.ApplyAngularImpulse(pendingAngularImpulse_ * K * K, true);
    }
    // Cleared for every type, so pushes stored for a body that attaches as kinematic or static are
    // dropped, not saved for later.
    pendingForce_ = pendingImpulse_ = {};
    pendingTorque_ = pendingAngularImpulse_ = 0;
}

void Rigidbody2D::set_bodyType(RigidbodyType2D t) {
    if (t == type_) return;
    type_ = t;
    if (body_) {
        body_->SetType(ToB2(t));
        // SetType makes Box2D derive the mass from the fixtures again, so the configured mass is
        // put back.
        if (t == RigidbodyType2D::Dynamic) set_mass(mass_);
    }
}

Vector2 Rigidbody2D::velocity() const {
    if (!body_) return velocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x / K, v.y / K};
}

void Rigidbody2D::set_velocity(Vector2 v) {
    // While attached this copy can fall behind the simulated velocity; velocity() reads the body,
    // and detaching refreshes the copy.
    velocity_ = v;
    if (body_) body_->SetLinearVelocity(b2Vec2(v.x * K, v.y * K));
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() / Mathf::Deg2Rad : angularVelocity_;
}

void Rigidbody2D::set_angularVelocity(float deg) {
    angularVelocity_ = deg;
    if (body_) body_->SetAngularVelocity(deg * Mathf::Deg2Rad);
}

void Rigidbody2D::set_gravityScale(float s) {
    gravityScale_ = s;
    if (body_) {
        body_->SetGravityScale(s);
        body_->SetAwake(true);
    }
}

void Rigidbody2D::set_mass(float m) {
    mass_ = m;
    // Only stored for other types; set_bodyType() or the next attach applies it once the body is
    // dynamic.
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    float mass = m > 1e-4f ? m : 1e-4f;
    if (md.mass > 0) md.I *= mass / md.mass;
    md.mass = mass;
    body_->SetMassData(&md);
}

void Rigidbody2D::set_freezeRotation(bool on) {
    freezeRotation_ = on;
    if (body_) body_->SetFixedRotation(on);
}

void Rigidbody2D::AddForce(Vector2 f, ForceMode2D mode) {
    if (!body_) {
        (mode == ForceMode2D::Force ? pendingForce_ : pendingImpulse_) += f;
        return;
    }
    if (body_->GetType() != b2_dynamicBody) return;
    if (mode == ForceMode2D::Force)
        body_->ApplyForceToCenter(b2Vec2(f.x * K, f.y * K), true);
    else
        body_->ApplyLinearImpulseToCenter(b2Vec2(f.x * K, f.y * K), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_) {
        (mode == ForceMode2D::Force ? pendingTorque_ : pendingAngularImpulse_) += torque;
        return;
    }
    if (body_->GetType() != b2_dynamicBody) return;
    if (mode == ForceMode2D::Force)
        body_->ApplyTorque(torque * K * K, true);
    else
        body_->ApplyAngularImpulse(torque * K * K, true);
}

Vector2 Rigidbody2D::position() const {
    if (!body_) return transform().position().xy();
    b2Vec2 p = body_->GetPosition();
    return {p.x / K, p.y / K};
}

void Rigidbody2D::MovePosition(Vector2 world) {
    // Moves the Transform, not the body, so position() on an attached body returns the old pose
    // until the next SyncTransforms().
    Transform& t = transform();
    t.set_position(Vector3(world.x, world.y, t.position().z));
}

bool Rigidbody2D::IsSleeping() const {
    return body_ && !body_->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

}  // namespace bix
