#pragma once
// BoxCollider2D: a rectangle of `size` around `offset` in the object's local X-Y plane. A
// component owned by the object's registry.

#include "runtime/engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
    HF_COMPONENT(BoxCollider2D, "engine::BoxCollider2D")
public:
    Vector2 size() const { return size_; }
    void set_size(Vector2 s) { size_ = s; }

    Vector2 ClosestPoint(Vector2 position) const override;
    bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, RaycastHit2D& hit) const override;
    Vector2 WorldCenter() const override;

private:
    Vector2 size_ = Vector2::one();
};

} // namespace engine
