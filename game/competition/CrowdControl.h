#pragma once
// CrowdControl: the arena's crowd: when it starts, every animator under it gets a CrowdRole.
// Owned by the engine; it lives in the arena scene.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <vector>

namespace game {

class CrowdRole;

class CrowdControl : public engine::MonoBehaviour {
    HF_COMPONENT(CrowdControl, "game::CrowdControl")
public:
    CrowdControl() = default;
    CrowdControl(const CrowdControl& other) = default;

    std::vector<engine::Ref<CrowdRole>> _allCrowds;

    void PlayPose() {}
    void Start() override;
};

} // namespace game
