// Rigidbodies, the character controller, navigation agents and collision records.

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/math/Quaternion.h"
#include "runtime/engine/physics/CharacterController.h"
#include "runtime/engine/physics/Collision.h"
#include "runtime/engine/physics/NavMeshAgent.h"
#include "runtime/engine/physics/NavMeshObstacle.h"
#include "runtime/engine/physics/Physics.h"
#include "runtime/engine/physics/PhysicsSystem.h"
#include "runtime/engine/physics/Rigidbody.h"
#include "runtime/engine/physics/Rigidbody2D.h"
#include "runtime/engine/time/Time.h"

#include <cmath>

namespace engine {

HF_REGISTER_COMPONENT(engine::Rigidbody)
HF_REGISTER_COMPONENT(engine::Rigidbody2D)
HF_REGISTER_COMPONENT(engine::CharacterController)
HF_REGISTER_COMPONENT(engine::NavMeshAgent)
HF_REGISTER_COMPONENT(engine::NavMeshObstacle)

// --- Collision ---

GameObject* Collision::gameObject() const {
    // Without a collider both accessors return null, so callers have to check the result.
    return collider_ ? collider_->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    return collider_ ? collider_->transform() : nullptr;
}

// --- Rigidbody ---

Vector3 Rigidbody::position() const {
    // The transform holds the only pose, so a pending targetPosition_ does not show here until
    // Integrate applies it.
    return transform()->position();
}

Quaternion Rigidbody::rotation() const {
    return transform()->rotation();
}

// Force and Acceleration collect in force_ until the next Integrate, which scales them by the time
// step; Impulse and VelocityChange alter the velocity at once. Acceleration is multiplied by the
// mass because Integrate divides by it again: 3 on a mass of 2 is stored as 6 and acts as 3. The
// mass must not be zero.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    sleeping_ = false;
    switch (mode) {
    case ForceMode::Force:
        force_ += force;
        break;
    case ForceMode::Acceleration:
        force_ += force * mass_;
        break;
    case ForceMode::Impulse:
        velocity_ += force / mass_;
        break;
    case ForceMode::VelocityChange:
        velocity_ += force;
        break;
    }
}

// Angular velocity is in degrees per second, since Integrate feeds it to Quaternion::Euler, so
// torques are in degree units as well.
void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    sleeping_ = false;
    // Every body turns like a unit sphere of its mass: inertia equals mass.
    switch (mode) {
    case ForceMode::Force:
        torque_ += torque;
        break;
    case ForceMode::Acceleration:
        torque_ += torque * mass_;
        break;
    case ForceMode::Impulse:
        angularVelocity_ += torque / mass_;
        break;
    case ForceMode::VelocityChange:
        angularVelocity_ += torque;
        break;
    }
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    AddForce(force, mode);
    // The lever arm runs from the object's position, so a force applied exactly there adds no
    // turn. The cross product is in radian units and is converted to match the degrees of the
    // angular state. An arm of (1, 0, 0) with force (0, 0, 1) gives about -57.3 about Y.
    AddTorque(Vector3::Cross(position - this->position(), force) * Mathf::Rad2Deg, mode);
}

void Rigidbody::Integrate(float dt, Vector3 gravity) {
    Transform* t = transform();
    // Pending targets are applied before the early return below, so they also move kinematic and
    // sleeping bodies. Each one is used once.
    if (targetPosition_) {
        t->set_position(*targetPosition_);
        targetPosition_.reset();
    }
    if (targetRotation_) {
        t->set_rotation(*targetRotation_);
        targetRotation_.reset();
    }
    // Forces are dropped here so that they do not pile up and act all at once when the body
    // becomes dynamic or wakes.
    if (isKinematic_ || sleeping_) {
        force_ = torque_ = Vector3::zero();
        return;
    }
    // Velocity is updated before position, so the step moves with the new velocity. From rest,
    // with gravity -10, no drag and dt 0.1, the velocity becomes -1 and the body falls 0.1 in this
    // same step.
    velocity_ += (force_ / mass_ + (useGravity_ ? gravity : Vector3::zero())) * dt;
    // Dividing keeps the factor positive however large the drag: with drag 10 and dt 0.2 it is
    // 1/3, where 1 - drag * dt would give -1 and reverse the motion.
    velocity_ *= 1.0f / (1.0f + drag_ * dt);
    t->set_position(t->position() + velocity_ * dt);
    if (!freezeRotation_) {
        angularVelocity_ += torque_ / mass_ * dt;
        angularVelocity_ *= 1.0f / (1.0f + angularDrag_ * dt);
        if (angularVelocity_.sqrMagnitude() > 0.0f) {
            // The new turn multiplies from the left, so it acts about world axes rather than the
            // body's own.
            t->set_rotation(Quaternion::Euler(angularVelocity_ * dt) * t->rotation());
        }
    }
    // Collected forces last for one step; a steady push has to be added again before each step.
    force_ = torque_ = Vector3::zero();
}

void Rigidbody::OnEnable() {
    PhysicsSystem::Current().Add(*this);
}

// --- Rigidbody2D ---

Vector2 Rigidbody2D::position() const {
    const Vector3 p = transform()->position();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
    return transform()->eulerAngles().z;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    sleeping_ = false;
    if (mode == ForceMode2D::Force) {
        force_ += force;
    } else {
        velocity_ += force * (1.0f / mass_);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    sleeping_ = false;
    if (mode == ForceMode2D::Force) {
        torque_ += torque;
    } else {
        angularVelocity_ += torque / mass_;
    }
}

void Rigidbody2D::Integrate(float dt, Vector2 gravity) {
    Transform* t = transform();
    if (targetPosition_) {
        // The target has only X and Y, so the current Z is kept.
        t->set_position({targetPosition_->x, targetPosition_->y, t->position().z});
        targetPosition_.reset();
    }
    // Of the inputs here, only targetPosition_ moves a body that is not Dynamic; its velocity is
    // left unchanged and unused.
    if (bodyType_ != RigidbodyType2D::Dynamic || sleeping_) {
        force_ = Vector2::zero();
        torque_ = 0.0f;
        return;
    }
    velocity_ += (force_ * (1.0f / mass_) + gravity * gravityScale_) * dt;
    velocity_ *= 1.0f / (1.0f + drag_ * dt);
    const Vector3 p = t->position();
    t->set_position({p.x + velocity_.x * dt, p.y + velocity_.y * dt, p.z});
    angularVelocity_ += torque_ / mass_ * dt;
    if (angularVelocity_ != 0.0f) {
        t->set_rotation(Quaternion::Euler(0.0f, 0.0f, angularVelocity_ * dt) * t->rotation());
    }
    force_ = Vector2::zero();
    torque_ = 0.0f;
}

void Rigidbody2D::OnEnable() {
    PhysicsSystem::Current().Add(*this);
}

// --- CharacterController ---

CollisionFlags CharacterController::Move(Vector3 motion) {
    Transform* t = transform();
    t->set_position(t->position() + motion);
    const float dt = Time::deltaTime();
    // A zero delta time, as in a paused frame, would otherwise divide by zero.
    velocity_ = dt > 0.0f ? motion / dt : Vector3::zero();
    // Grounded when another collider lies within the skin below the capsule's bottom.
    Vector3 a, b;
    float r = 0.0f;
    // This has to come after set_position, because the segment is computed from the object's
    // current pose.
    WorldSegment(a, b, r);
    const Vector3 bottom = (a.y < b.y ? a : b) + Vector3{0.0f, -r, 0.0f};
    // The ray starts one skin width above the lowest point and is two long, so it ends one skin
    // width below. With a skin of 0.08 it covers 0.16. Its start may lie inside this capsule,
    // which is why hits on itself are skipped.
    const Vector3 start = bottom + Vector3{0.0f, skinWidth_, 0.0f};
    isGrounded_ = false;
    for (const RaycastHit& hit : Physics::RaycastAll(start, Vector3::down(), skinWidth_ * 2.0f)) {
        if (hit.collider != this) {
            isGrounded_ = true;
            break;
        }
    }
    flags_ = isGrounded_ ? CollisionBelow : CollisionNone;
    return flags_;
}

bool CharacterController::SimpleMove(Vector3 speed) {
    const float dt = Time::deltaTime();
    // Uses isGrounded_ from the previous Move. On the ground the fall speed restarts at 0; in the
    // air it builds up, for example -1 and then -2 with gravity -10 and dt 0.1.
    fallSpeed_ = isGrounded_ ? 0.0f : fallSpeed_ + Physics::gravity().y * dt;
    Move(Vector3{speed.x * dt, fallSpeed_ * dt, speed.z * dt});
    return isGrounded_;
}

// --- NavMeshAgent ---

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!isActiveAndEnabled()) {
        return false;
    }
    // No route is computed: Step heads for this point in a straight line.
    destination_ = target;
    hasPath_ = true;
    return true;
}

void NavMeshAgent::ResetPath() {
    hasPath_ = false;
    velocity_ = Vector3::zero();
}

float NavMeshAgent::remainingDistance() const {
    // 0 can mean either arrived or no path, so callers must check for a path to tell them apart.
    return hasPath_ ? Vector3::Distance(transform()->position(), destination_) : 0.0f;
}

Vector3 NavMeshAgent::nextPosition() const {
    return transform()->position();
}

bool NavMeshAgent::Warp(Vector3 position) {
    transform()->set_position(position);
    // Dropping the path keeps the next Step from walking back towards the old destination.
    ResetPath();
    return true;
}

void NavMeshAgent::Step(float dt) {
    if (!hasPath_ || isStopped_ || dt <= 0.0f) {
        velocity_ = Vector3::zero();
        return;
    }
    Transform* t = transform();
    const Vector3 here = t->position();
    const Vector3 toGoal = destination_ - here;
    const float distance = toGoal.magnitude();
    // hasPath_ stays set on arrival, so an agent pushed away starts walking again. The tiny limit
    // protects the division by distance when stoppingDistance_ is 0.
    if (distance <= stoppingDistance_ || distance <= 1e-5f) {
        velocity_ = Vector3::zero();
        return;
    }
    // The step is cut so the agent does not pass its stopping distance. With speed 4, dt 0.5,
    // distance 3 and stopping distance 2, it is min(2, 1) = 1 and the velocity is 2 instead of 4.
    const float step = std::min(speed_ * dt, distance - stoppingDistance_);
    const Vector3 dir = toGoal / distance;
    velocity_ = dir * (step / dt);
    if (updatePosition_) {
        t->set_position(here + dir * step);
    }
    // The heading is flattened to stay upright. A purely vertical move has no heading, and
    // LookRotation of a zero vector would snap the agent to the identity.
    if (updateRotation_ && (dir.x != 0.0f || dir.z != 0.0f)) {
        t->set_rotation(Quaternion::LookRotation(Vector3{dir.x, 0.0f, dir.z}));
    }
}

void NavMeshAgent::OnEnable() {
    PhysicsSystem::Current().Add(*this);
}

} // namespace engine
