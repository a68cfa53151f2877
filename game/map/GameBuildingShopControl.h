#pragma once
// GameBuildingShopControl: the map's building shop. Its class-wide events (per engine world) let
// the map close it when the map is tapped and open it at a building (missions and start-up
// routines point it at the building to buy). Opening tells the buildings' panels to step aside
// (GameBuildingShopDefine::BuildingShopPlaneActive(false)), closing brings them back (true). The
// engine owns the component with the shop's object.

#include "game/core/BuildingType.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// What a GameBuildingShopControl holds once it runs; a clone of its template starts without it.
struct GameBuildingShopControlHeld {
    bool open_ = false;
    base::EventToken clickToken_ = 0;
    base::EventToken panelToken_ = 0;
};

class GameBuildingShopControl : public engine::MonoBehaviour,
                                private base::FreshOnCopyFields<GameBuildingShopControlHeld> {
    HF_COMPONENT(GameBuildingShopControl, "game::GameBuildingShopControl")

public:
    GameBuildingShopControl() = default;
    GameBuildingShopControl(const GameBuildingShopControl&) = default;

    // The building the shop's tip points at when it opens next (None: no tip).
    static BuildingType& tipBuilding();
    // The map was tapped: the shop closes.
    static base::Event<>& OnSceneClick();
    // (building, show) a building's shop panel.
    static base::Event<BuildingType, bool>& showPanelAc();

    engine::Ref<engine::GameObject> shopPanel; // the shop's list of buildings

    bool isOpen() const { return open_; }
    // Opens the shop with its tip at that building (None: no tip); nothing when it is open.
    void Open(BuildingType tip);
    void Close();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace game
