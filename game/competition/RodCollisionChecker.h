#pragma once
// RodCollisionChecker: the collision component of a rod obstacle (and of a trap obstacle, whose
// elements are trap volumes): a row of poles built from the template's pole, each at its own
// height, and an impact zone in front. Touching a standing pole knocks it down; only the first
// fault of a run is reported. A component of the obstacle's root.

#include "game/competition/CollisionBase.h"
#include "runtime/engine/core/Ref.h"

#include <vector>

namespace engine {
class Collider;
class Transform;
} // namespace engine

namespace game {

class PoleControl;

class RodCollisionChecker : public CollisionBase {
    HF_COMPONENT(RodCollisionChecker, "game::RodCollisionChecker")
public:
    engine::Ref<engine::Transform> _impactParent;
    engine::Ref<engine::Collider> _impactTrigger;
    int _distance = 1;
    engine::Ref<PoleControl> _poleTemplate;
    engine::Ref<engine::Transform> _poleParent;
    std::vector<engine::Ref<PoleControl>> _elementList;
    bool haveTrigger = false;

    void SetSize(const std::vector<float>& sizes) override;
    void Init(int count) override;
    void InitControl() override;
    void TriggerEffect(ColliderTrigger& trigger) override;
    void EnterEvent(ColliderTrigger& trigger) override;

    // Rebuilds the poles: count copies of the pole template under the pole parent.
    void UpdateElementCount(int count);
};

} // namespace game
