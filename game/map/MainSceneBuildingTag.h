#pragma once
// MainSceneBuildingTag: the tag over a building of the farm map. The map's camera follows the
// class-wide centring request (per engine world) to bring a building into view, for instance when
// the satisfaction tip sends the player to a care building. Components owned by the engine.

#include "game/map/BuildingType.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/inject/Signal.h"

namespace game {

class MainSceneBuildingTag : public engine::MonoBehaviour {
    HF_COMPONENT(MainSceneBuildingTag, "game::MainSceneBuildingTag")
public:
    MainSceneBuildingTag() = default;
    MainSceneBuildingTag(const MainSceneBuildingTag& other) = default;

    // Asks the map's camera to centre on the building.
    static inject::Signal<BuildingType>& centerCameraEvent();

    BuildingType buildingType = BuildingType::None;
};

} // namespace game
