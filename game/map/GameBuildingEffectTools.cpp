#include "game/map/GameBuildingEffectTools.h"

#include "game/core/GameAssetsControl.h"
#include "game/core/GameUpgradesGLD.h"

namespace game {

bool GameBuildingEffectTools::BuildIsFixedType(BuildingType type) {
    GameUpgradesGLD* upgrades = GameAssetsControl::gameUpgradesGLD();
    return upgrades != nullptr && upgrades->GetBuildFixState(static_cast<int>(type)) == GameBuildFixState::Fix;
}

} // namespace game
