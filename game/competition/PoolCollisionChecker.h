#pragma once
// PoolCollisionChecker: the collision component of a water pool. Its length comes from the
// obstacle's first size; the rider entering the water reports one fault and one exit however many
// water volumes it touches on the way. A component of the obstacle's root.

#include "game/competition/CollisionBase.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class Material;
class Rigidbody;
class Transform;
} // namespace engine

namespace game {

class PoolCollisionChecker : public CollisionBase {
    HF_COMPONENT(PoolCollisionChecker, "game::PoolCollisionChecker")
public:
    engine::Ref<engine::Rigidbody> _rb; // its renderer carries the water material
    engine::Ref<engine::Transform> _scaleRoot;
    engine::Ref<engine::Transform> _endPlate;
    int triggerCount = 0;

    void SetSize(const std::vector<float>& sizes) override;
    void InitControl() override;
    void TriggerEffect(ColliderTrigger& trigger) override;
    void ExitEffect(ColliderTrigger& trigger) override;

private:
    // The water material of the body's renderer (the renderer keeps its own instance); null without.
    engine::Material* PoolMaterial() const;
};

} // namespace game
