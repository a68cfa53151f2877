#pragma once
// CrowdRole: one spectator of the competition arena; it strikes a pose now and then. Added by
// CrowdControl to every animator of the crowd. Owned by the engine.

#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace game {

class CrowdRole : public engine::MonoBehaviour {
    HF_COMPONENT(CrowdRole, "game::CrowdRole")
public:
    CrowdRole() = default;
    CrowdRole(const CrowdRole& other) = default;

    float _animInterval = 0.0f;
    int PoseHash = engine::Animator::StringToHash("pose001");
    engine::Ref<engine::Animator> RoleAnimator;

    // A new interval of 4 to 9 seconds and the animator's "Pos" trigger.
    void PlayPose();
    void Reset();
    void Start() override { Reset(); }

private:
    void DrawInterval();
};

} // namespace game
