/*
 * Gives the jump bar its level table and registers the component.
 */
#include "game/progress/hud/UiJumpControl.h"

#include "game/core/GameAssetsControl.h"
#include "runtime/engine/core/ComponentType.h"

namespace game {

// Null while the activities data is absent, so callers must test it.
const std::map<int, SkillLevelData>* UiJumpControl::LevelTable() {
    GameActivitiesGLD* activities = GameAssetsControl::gameActicitiesGLD();
    return activities ? &activities->jumpLvDic : nullptr;
}

} // namespace game

HF_REGISTER_COMPONENT(game::UiJumpControl)
