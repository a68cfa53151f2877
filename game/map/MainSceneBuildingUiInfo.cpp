#include "game/map/MainSceneBuildingUiInfo.h"

#include "runtime/engine/core/ComponentType.h"

namespace game {

void MainSceneBuildingUiInfo::DoCheck() { ++_checkCount; }

} // namespace game

HF_REGISTER_COMPONENT(game::MainSceneBuildingUiInfo)
