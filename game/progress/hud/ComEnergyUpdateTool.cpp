/*
 * Stores the refill interval per engine world and not in the component, so it can be set before a
 * ticker exists and outlives one. It also registers the component and a template whose builder
 * returns a new object carrying it.
 */
#include "game/progress/hud/ComEnergyUpdateTool.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {
struct RefillSetting {
    float seconds = 180.0f;
};
} // namespace

float ComEnergyUpdateTool::refillDuration() {
    return studio::detail::World<RefillSetting>().seconds;
}

void ComEnergyUpdateTool::set_refillDuration(float seconds) {
    studio::detail::World<RefillSetting>().seconds = seconds;
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComEnergyUpdateTool)

HF_TEMPLATE(game::ComEnergyUpdateTool::kTemplatePath, [] {
    auto* root = engine::GameObject::Create(game::ComEnergyUpdateTool::kTemplatePath);
    root->AddComponent<game::ComEnergyUpdateTool>();
    return root;
})
