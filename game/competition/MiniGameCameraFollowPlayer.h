#pragma once
// MiniGameCameraFollowPlayer: a duel camera mount that trails a moving object on the ground plane:
// after every frame's updates it adds the followed object's step in local x and z since the last
// frame to its own local position. A scene component; owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace game {

class MiniGameCameraFollowPlayer : public engine::MonoBehaviour {
    HF_COMPONENT(MiniGameCameraFollowPlayer, "game::MiniGameCameraFollowPlayer")
public:
    MiniGameCameraFollowPlayer() = default;
    MiniGameCameraFollowPlayer(const MiniGameCameraFollowPlayer&) = default;

    engine::Ref<engine::Transform> followTrans;
    bool enableFollow = true;
    // The followed object's local position (y 0) last seen; zero at first, so the first step is its
    // whole local x and z.
    engine::Vector3 lastPos;

    void LateUpdate() override;
};

} // namespace game
