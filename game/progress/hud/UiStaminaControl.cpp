/*
 * Supplies the shared skill bar with the stamina level rows; without an activities table it
 * returns null and needs read as 0.
 */
#include "game/progress/hud/UiStaminaControl.h"

#include "game/core/GameAssetsControl.h"
#include "runtime/engine/core/ComponentType.h"

namespace game {

const std::map<int, SkillLevelData>* UiStaminaControl::LevelTable() {
    GameActivitiesGLD* activities = GameAssetsControl::gameActicitiesGLD();
    return activities ? &activities->staminaLvDic : nullptr;
}

} // namespace game

HF_REGISTER_COMPONENT(game::UiStaminaControl)
