#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class b2Body;

namespace bix {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

// A body in the 2D world. Dynamic bodies move by forces, gravity and contacts and write their pose back
// into the Transform; kinematic bodies move by their velocity and ignore forces; static ones stay.
// Any body whose Transform is moved by game code (a tween, a drag) is carried to the new pose at the
// next physics step, so Transform-driven objects need no special care.
class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    explicit Rigidbody2D(RigidbodyType2D type) : type_(type) {}
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type_; }
    void set_bodyType(RigidbodyType2D t);
    bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }

    Vector2 velocity() const;
    void set_velocity(Vector2 v);
    float angularVelocity() const;  // degrees per second
    void set_angularVelocity(float degPerSecond);
    float gravityScale() const { return gravityScale_; }
    void set_gravityScale(float s);
    float mass() const { return mass_; }
    void set_mass(float m);
    bool freezeRotation() const { return freezeRotation_; }
    void set_freezeRotation(bool on);

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    Vector2 position() const;  // world position of the body
    void MovePosition(Vector2 world);
    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;
    void ApplyTo(b2Body& body);
    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    Vector2 velocity_;
    float angularVelocity_ = 0;
    float gravityScale_ = 1;
    float mass_ = 1;
    bool freezeRotation_ = false;
    Vector2 pendingForce_, pendingImpulse_;
    float pendingTorque_ = 0, pendingAngularImpulse_ = 0;
    b2Body* body_ = nullptr;
};

}  // namespace bix
