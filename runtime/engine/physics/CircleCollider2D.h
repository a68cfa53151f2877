#pragma once
// CircleCollider2D: a circle of `radius` around `offset`, its world radius scaled by the larger of
// the object's X and Y scale. A component owned by the object's registry.

#include "runtime/engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
    HF_COMPONENT(CircleCollider2D, "engine::CircleCollider2D")
public:
    float radius() const { return radius_; }
    void set_radius(float r) { radius_ = r; }

    float WorldRadius() const;
    Vector2 ClosestPoint(Vector2 position) const override;
    bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, RaycastHit2D& hit) const override;
    Vector2 WorldCenter() const override;

private:
    float radius_ = 0.5f;
};

} // namespace engine
