#pragma once
// Rigidbody: makes its object a moving body for the physics step. Headless dynamics are simple on
// purpose: at each fixed step a body that is neither kinematic nor asleep takes gravity (when
// useGravity), its forces and drag into its velocity, and moves its transform by it (explicit
// Euler); a kinematic body only moves where MovePosition/MoveRotation put it. Colliders on the
// object and its children belong to it for trigger and collision callbacks. A component owned by
// the object's registry.

#include "runtime/engine/core/Component.h"
#include "runtime/engine/math/Quaternion.h"
#include "runtime/engine/math/Vector3.h"

#include <optional>

namespace engine {

enum class ForceMode { Force = 0, Acceleration = 5, Impulse = 1, VelocityChange = 2 };

class Rigidbody : public Component {
    HF_COMPONENT(Rigidbody, "engine::Rigidbody")
public:
    Vector3 velocity() const { return velocity_; }
    void set_velocity(Vector3 v) { velocity_ = v; }
    // Degrees per second around each axis (world space).
    Vector3 angularVelocity() const { return angularVelocity_; }
    void set_angularVelocity(Vector3 v) { angularVelocity_ = v; }
    bool isKinematic() const { return isKinematic_; }
    void set_isKinematic(bool k) { isKinematic_ = k; }
    bool useGravity() const { return useGravity_; }
    void set_useGravity(bool g) { useGravity_ = g; }
    float mass() const { return mass_; }
    // Mass must stay above zero; smaller values are clamped.
    void set_mass(float m) { mass_ = m > 1e-7f ? m : 1e-7f; }
    float drag() const { return drag_; }
    void set_drag(float d) { drag_ = d < 0.0f ? 0.0f : d; }
    float angularDrag() const { return angularDrag_; }
    void set_angularDrag(float d) { angularDrag_ = d < 0.0f ? 0.0f : d; }
    bool freezeRotation() const { return freezeRotation_; }
    void set_freezeRotation(bool f) { freezeRotation_ = f; }
    Vector3 position() const;
    Quaternion rotation() const;

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // The force, plus the torque it gives about the body's position.
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    // Moves the body there at the next fixed step (a kinematic body's way of moving).
    void MovePosition(Vector3 position) { targetPosition_ = position; }
    void MoveRotation(Quaternion rotation) { targetRotation_ = rotation; }
    void Sleep() { sleeping_ = true; }
    void WakeUp() { sleeping_ = false; }
    bool IsSleeping() const { return sleeping_; }

    // One fixed step of dt seconds with the given gravity (PhysicsSystem calls it).
    void Integrate(float dt, Vector3 gravity);

    void OnEnable() override;

private:
    Vector3 velocity_;
    Vector3 angularVelocity_;
    Vector3 force_;
    Vector3 torque_;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    bool freezeRotation_ = false;
    bool sleeping_ = false;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    std::optional<Vector3> targetPosition_;
    std::optional<Quaternion> targetRotation_;
};

} // namespace engine
