#pragma once
// GameBuildingShopControl: the map's building shop. Its class-wide events (per engine world) let
// the map close it when the map is tapped and show or hide a building's shop panel. The engine owns
// the component with the shop's object.

#include "game/map/BuildingType.h"
#include "runtime/base/Event.h"
#include "runtime/engine/core/MonoBehaviour.h"

namespace game {

class GameBuildingShopControl : public engine::MonoBehaviour {
    HF_COMPONENT(GameBuildingShopControl, "game::GameBuildingShopControl")

public:
    GameBuildingShopControl() = default;
    GameBuildingShopControl(const GameBuildingShopControl& other) = default;

    // The building the shop's tip points at when it opens next (None: no tip).
    static BuildingType& tipBuilding();
    // The map was tapped: the shop closes.
    static base::Event<>& OnSceneClick();
    // (building, show) a building's shop panel.
    static base::Event<BuildingType, bool>& showPanelAc();
};

} // namespace game
