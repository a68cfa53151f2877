/*
 * Supplies the shared skill bar with the speed level rows, fetched anew on each call and null
 * without an activities table.
 */
#include "game/progress/hud/UiSpeedControl.h"

#include "game/core/GameAssetsControl.h"
#include "runtime/engine/core/ComponentType.h"

namespace game {

const std::map<int, SkillLevelData>* UiSpeedControl::LevelTable() {
    GameActivitiesGLD* activities = GameAssetsControl::gameActicitiesGLD();
    return activities ? &activities->speedLvDic : nullptr;
}

} // namespace game

HF_REGISTER_COMPONENT(game::UiSpeedControl)
