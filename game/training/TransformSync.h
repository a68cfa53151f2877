#pragma once
// TransformSync: keeps its object on a target's world position and/or rotation after every update
// (the main camera's when no target is set), so a prop rides along with what it follows. Owned by
// the engine.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

class TransformSync : public engine::MonoBehaviour {
    HF_COMPONENT(TransformSync, "game::TransformSync")
public:
    TransformSync() = default;
    TransformSync(const TransformSync& other) = default;

    bool _syncPosition = true;
    bool _syncRotation = true;
    engine::Ref<engine::Transform> _syncTarget;

    void Awake() override;
    void LateUpdate() override;
};

} // namespace game
