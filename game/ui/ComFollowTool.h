#pragma once
// ComFollowTool: keeps its object at a target's world position plus an offset (a name tag over a
// horse, a hint over a building), after every update so the target has moved first. Owned by the
// engine; it lives with its object.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace game {

class ComFollowTool : public engine::MonoBehaviour {
    HF_COMPONENT(ComFollowTool, "game::ComFollowTool")
public:
    ComFollowTool() = default;
    ComFollowTool(const ComFollowTool&) = default;

    engine::Ref<engine::Transform> followTrans;
    engine::Vector3 offset = engine::Vector3::zero();
    bool enableFollow = true;

    void LateUpdate() override;
};

} // namespace game
