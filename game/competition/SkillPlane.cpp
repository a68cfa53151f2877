/*
 * Writes four skill totals into their texts once, in Start, so points gained later don't reach the
 * panel.
 */
#include "game/competition/SkillPlane.h"

#include "game/core/GameGlobalData.h"
#include "runtime/base/Format.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

void SkillPlane::Start() {
    auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    // A text that isn't set is skipped, and 0 stands in when the global data isn't available.
    const auto show = [&global](const engine::Ref<engine::Text>& text, RoleSkillType type) {
        if (engine::Text* t = text.get()) {
            t->set_text(base::Format("{0}", global ? global->getSkillPoint(type) : 0));
        }
    };
    show(_jumpText, RoleSkillType::Jump);
    show(_speedText, RoleSkillType::Speed);
    show(_staminaText, RoleSkillType::Stamina);
    show(_styleText, RoleSkillType::Style);
}

} // namespace game

HF_REGISTER_COMPONENT(game::SkillPlane)
