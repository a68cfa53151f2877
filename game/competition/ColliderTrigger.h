#pragma once
// ColliderTrigger: one trigger volume of an obstacle template, of one kind (pole, water, trap,
// pass, ...). It hands the contacts the physics step reports to its obstacle's collision component
// (set in the template, else found among its parents when it wakes). A component of the volume.

#include "game/competition/TriggerType.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace game {

class CollisionBase;

class ColliderTrigger : public engine::MonoBehaviour {
    HF_COMPONENT(ColliderTrigger, "game::ColliderTrigger")
public:
    engine::Ref<CollisionBase> _collisionBase;
    TriggerType _type = TriggerType::None;

    TriggerType Type() const { return _type; }

    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};

} // namespace game
