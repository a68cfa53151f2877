#pragma once
// Rigidbody2D: the 2D counterpart of Rigidbody, moving in the X-Y plane and turning about Z, with
// the same simple step (gravity times gravityScale, forces, linear drag; explicit Euler). Its
// object's 2D colliders and its children's belong to it for the 2D trigger callbacks. A component
// owned by the object's registry.

#include "runtime/engine/core/Component.h"
#include "runtime/engine/math/Vector2.h"

#include <optional>

namespace engine {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };

class Rigidbody2D : public Component {
    HF_COMPONENT(Rigidbody2D, "engine::Rigidbody2D")
public:
    Vector2 velocity() const { return velocity_; }
    void set_velocity(Vector2 v) { velocity_ = v; }
    // Degrees per second.
    float angularVelocity() const { return angularVelocity_; }
    void set_angularVelocity(float w) { angularVelocity_ = w; }
    RigidbodyType2D bodyType() const { return bodyType_; }
    void set_bodyType(RigidbodyType2D t) { bodyType_ = t; }
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    void set_isKinematic(bool k) { bodyType_ = k ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic; }
    float gravityScale() const { return gravityScale_; }
    void set_gravityScale(float s) { gravityScale_ = s; }
    float mass() const { return mass_; }
    void set_mass(float m) { mass_ = m > 1e-7f ? m : 1e-7f; }
    float drag() const { return drag_; }
    void set_drag(float d) { drag_ = d < 0.0f ? 0.0f : d; }
    Vector2 position() const;
    float rotation() const;

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    void MovePosition(Vector2 position) { targetPosition_ = position; }
    void Sleep() { sleeping_ = true; }
    void WakeUp() { sleeping_ = false; }
    bool IsSleeping() const { return sleeping_; }

    void Integrate(float dt, Vector2 gravity);

    void OnEnable() override;

private:
    Vector2 velocity_;
    float angularVelocity_ = 0.0f;
    Vector2 force_;
    float torque_ = 0.0f;
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float gravityScale_ = 1.0f;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    bool sleeping_ = false;
    std::optional<Vector2> targetPosition_;
};

} // namespace engine
