#include "game/map/LandDataManager.h"

#include "runtime/engine/core/ComponentType.h"

#include <algorithm>

namespace game {

bool LandDataManager::HasGrowingLand() const {
    return std::any_of(landDatas.begin(), landDatas.end(), [](const LandStruct& land) { return land.IsGrowing(); });
}

} // namespace game

HF_REGISTER_COMPONENT(game::LandDataManager)
