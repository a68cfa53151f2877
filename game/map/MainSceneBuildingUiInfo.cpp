#include "game/map/MainSceneBuildingUiInfo.h"

#include "game/map/MainSceneBuildingTag.h"
#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::MainSceneBuildingUiInfo)

namespace game {

void MainSceneBuildingUiInfo::ShowUiInfo() {
    showing_ = true;
}

void MainSceneBuildingUiInfo::HideUiInfo() {
    showing_ = false;
}

} // namespace game
