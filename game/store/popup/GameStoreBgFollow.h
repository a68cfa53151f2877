#pragma once
// GameStoreBgFollow: keeps a store background on its target (a scrolling row, say): every frame the
// object takes the target's world position. Owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

class GameStoreBgFollow : public engine::MonoBehaviour {
    HF_COMPONENT(GameStoreBgFollow, "game::GameStoreBgFollow")
public:
    GameStoreBgFollow() = default;
    GameStoreBgFollow(const GameStoreBgFollow&) = default;

    engine::Ref<engine::Transform> m_FollowTarget;

    void Update() override;
};

} // namespace game
