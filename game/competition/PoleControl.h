#pragma once
// PoleControl: one pole of a rod obstacle. It stands as a trigger on the standing-pole layer until
// the rider touches it, then becomes a solid body that tips away and falls. The rod's collision
// component makes and owns the poles. PoleRigidbody and PoleCollider sit on the pole's body object
// (a child of this one), so re-arming the body keeps the pole's height set on this object.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class Collider;
class Rigidbody;
} // namespace engine

namespace game {

class PoleControl : public engine::MonoBehaviour {
    HF_COMPONENT(PoleControl, "game::PoleControl")
public:
    static constexpr int StandingLayer = 11;

    engine::Ref<engine::Rigidbody> PoleRigidbody;
    engine::Ref<engine::Collider> PoleCollider;

    // Stands the pole again: still, back in place, no gravity, a trigger on the standing layer.
    void Init();
    // Knocks the pole down (only while it still stands).
    void DoColliderEffect();
    bool IsStanding() const;
};

} // namespace game
