#pragma once
// NavMeshObstacle: marks its object as something agents go around. Without a navigation mesh it
// only holds its values. A component owned by the object's registry.

#include "runtime/engine/core/Behaviour.h"
#include "runtime/engine/math/Vector3.h"

namespace engine {

enum class NavMeshObstacleShape { Capsule = 0, Box = 1 };

class NavMeshObstacle : public Behaviour {
    HF_COMPONENT(NavMeshObstacle, "engine::NavMeshObstacle")
public:
    NavMeshObstacleShape shape() const { return shape_; }
    void set_shape(NavMeshObstacleShape s) { shape_ = s; }
    Vector3 center() const { return center_; }
    void set_center(Vector3 c) { center_ = c; }
    Vector3 size() const { return size_; }
    void set_size(Vector3 s) { size_ = s; }
    float radius() const { return radius_; }
    void set_radius(float r) { radius_ = r; }
    float height() const { return height_; }
    void set_height(float h) { height_ = h; }
    bool carving() const { return carving_; }
    void set_carving(bool c) { carving_ = c; }
    Vector3 velocity() const { return velocity_; }
    void set_velocity(Vector3 v) { velocity_ = v; }

private:
    NavMeshObstacleShape shape_ = NavMeshObstacleShape::Capsule;
    Vector3 center_;
    Vector3 size_ = Vector3::one();
    float radius_ = 0.5f;
    float height_ = 2.0f;
    bool carving_ = false;
    Vector3 velocity_;
};

} // namespace engine
