#pragma once
// GameBuildingShopControl: the map's building shop panel, where buildings not built yet are bought.
// Its class-wide members let other code open the panel on a building and point its tip at one;
// the running panel listens. They live per engine world. Owned by the engine.

#include "game/map/BuildingType.h"
#include "runtime/base/Event.h"
#include "runtime/engine/core/MonoBehaviour.h"

namespace game {

class GameBuildingShopControl : public engine::MonoBehaviour {
    HF_COMPONENT(GameBuildingShopControl, "game::GameBuildingShopControl")
public:
    GameBuildingShopControl() = default;
    GameBuildingShopControl(const GameBuildingShopControl& other) : engine::MonoBehaviour(other) {}

    // The building the panel's tip points at when it opens next (None: no tip).
    static BuildingType& tipBuilding();
    // (building, show): opens or closes the panel on that building.
    static base::Event<BuildingType, bool>& showPanelAc();
};

} // namespace game
