#pragma once
// SkillPlane: the panel of the player's four skill totals (jump, speed, stamina, style), filled
// from the global data when it starts. Owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class SkillPlane : public engine::MonoBehaviour {
    HF_COMPONENT(SkillPlane, "game::SkillPlane")
public:
    SkillPlane() = default;
    SkillPlane(const SkillPlane& other) = default;

    engine::Ref<engine::Text> _jumpText;
    engine::Ref<engine::Text> _speedText;
    engine::Ref<engine::Text> _staminaText;
    engine::Ref<engine::Text> _styleText;

    void Start() override;
};

} // namespace game
