#pragma once
// MainSceneBuildingTag: the tag of one building on the farm map. Its class-wide events are how code
// outside the map (the mission go button above all) asks the map's buildings to centre the camera,
// enter their scene, show their buttons or tips, or press one of their buttons; the tags of the
// running map listen. The events live per engine world. Owned by the engine.

#include "game/map/BuildingType.h"
#include "game/progress/missions/MissionData.h"
#include "runtime/base/Event.h"
#include "runtime/engine/core/MonoBehaviour.h"

#include <string>

namespace game {

class MainSceneBuildingTag : public engine::MonoBehaviour {
    HF_COMPONENT(MainSceneBuildingTag, "game::MainSceneBuildingTag")
public:
    MainSceneBuildingTag() = default;
    MainSceneBuildingTag(const MainSceneBuildingTag& other) : engine::MonoBehaviour(other) {}

    static base::Event<BuildingType>& centerCameraEvent();
    static base::Event<BuildingType>& enterSceneEvent();
    // (building, show)
    static base::Event<BuildingType, bool>& showUiEvent();
    // (building, the mission whose tip to show)
    static base::Event<BuildingType, const MissionData&>& showTipEvent();
    // (building, the button's object name)
    static base::Event<BuildingType, const std::string&>& clickUiBtn();
};

} // namespace game
