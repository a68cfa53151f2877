#pragma once
// ShadowFollowHorse: keeps the stable horse's blob shadow under the horse while it walks in: after
// the animation of each frame the shadow takes the target's ground position (at a fixed height)
// and its rotation. The stable scene switches it on only for the walk. Owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace game {

class ShadowFollowHorse : public engine::MonoBehaviour {
    HF_COMPONENT(ShadowFollowHorse, "game::ShadowFollowHorse")
public:
    ShadowFollowHorse() = default;
    ShadowFollowHorse(const ShadowFollowHorse&) = default;

    engine::Ref<engine::Transform> followTrans;
    engine::Vector3 offset = engine::Vector3::zero();
    bool enableFollow = true;
    float followY = 0.3f;

    void LateUpdate() override;
};

} // namespace game
