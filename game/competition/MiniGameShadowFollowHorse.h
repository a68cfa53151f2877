#pragma once
// MiniGameShadowFollowHorse: keeps a duel horse's flat shadow under the horse while it rides its
// figures: after every frame's updates it sits at the target's local x and z plus an offset, at a
// fixed height, turned like the target about the vertical axis. Added by the duel's player control
// to the shadow it creates; owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace game {

class MiniGameShadowFollowHorse : public engine::MonoBehaviour {
    HF_COMPONENT(MiniGameShadowFollowHorse, "game::MiniGameShadowFollowHorse")
public:
    MiniGameShadowFollowHorse() = default;
    MiniGameShadowFollowHorse(const MiniGameShadowFollowHorse&) = default;

    engine::Ref<engine::Transform> target;
    bool follow = true;
    engine::Vector3 offset;
    float height = 0.02f;

    void LateUpdate() override;
};

} // namespace game
