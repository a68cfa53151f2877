#pragma once
// NavMeshAgent: walks its object towards a destination. There is no navigation mesh here: the
// path is the straight line, walked each frame at `speed` until the agent is within
// stoppingDistance; remainingDistance is the straight-line distance left. A component owned by
// the object's registry; moved by the PhysicsSystem's Update-phase hook.

#include "runtime/engine/core/Behaviour.h"
#include "runtime/engine/math/Vector3.h"

namespace engine {

class NavMeshAgent : public Behaviour {
    HF_COMPONENT(NavMeshAgent, "engine::NavMeshAgent")
public:
    Vector3 destination() const { return destination_; }
    void set_destination(Vector3 d) { SetDestination(d); }
    // Always finds the straight path; false only while the agent is disabled.
    bool SetDestination(Vector3 target);
    void ResetPath();
    bool hasPath() const { return hasPath_; }
    bool pathPending() const { return false; }
    float remainingDistance() const;
    bool isStopped() const { return isStopped_; }
    void set_isStopped(bool stopped) { isStopped_ = stopped; }
    float speed() const { return speed_; }
    void set_speed(float s) { speed_ = s; }
    float angularSpeed() const { return angularSpeed_; }
    void set_angularSpeed(float s) { angularSpeed_ = s; }
    float acceleration() const { return acceleration_; }
    void set_acceleration(float a) { acceleration_ = a; }
    float stoppingDistance() const { return stoppingDistance_; }
    void set_stoppingDistance(float d) { stoppingDistance_ = d; }
    bool autoBraking() const { return autoBraking_; }
    void set_autoBraking(bool b) { autoBraking_ = b; }
    float radius() const { return radius_; }
    void set_radius(float r) { radius_ = r; }
    float height() const { return height_; }
    void set_height(float h) { height_ = h; }
    float baseOffset() const { return baseOffset_; }
    void set_baseOffset(float o) { baseOffset_ = o; }
    bool updatePosition() const { return updatePosition_; }
    void set_updatePosition(bool u) { updatePosition_ = u; }
    bool updateRotation() const { return updateRotation_; }
    void set_updateRotation(bool u) { updateRotation_ = u; }
    Vector3 velocity() const { return velocity_; }
    Vector3 nextPosition() const;
    // Puts the agent at the position at once, dropping its path.
    bool Warp(Vector3 position);

    // One frame of walking (PhysicsSystem calls it).
    void Step(float dt);

    void OnEnable() override;

private:
    Vector3 destination_;
    Vector3 velocity_;
    bool hasPath_ = false;
    bool isStopped_ = false;
    float speed_ = 3.5f;
    float angularSpeed_ = 120.0f;
    float acceleration_ = 8.0f;
    float stoppingDistance_ = 0.0f;
    bool autoBraking_ = true;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float baseOffset_ = 0.0f;
    bool updatePosition_ = true;
    bool updateRotation_ = true;
};

} // namespace engine
