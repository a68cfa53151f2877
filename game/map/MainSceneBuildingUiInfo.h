#pragma once
// MainSceneBuildingUiInfo: the icons over a map building (what it needs, what is ready). Views
// that change what the building can do ask it to look again through DoCheck. Components owned by
// the engine, one per building tag.

#include "game/map/BuildingType.h"
#include "runtime/engine/core/MonoBehaviour.h"

namespace game {

class MainSceneBuildingUiInfo : public engine::MonoBehaviour {
    HF_COMPONENT(MainSceneBuildingUiInfo, "game::MainSceneBuildingUiInfo")
public:
    MainSceneBuildingUiInfo() = default;
    MainSceneBuildingUiInfo(const MainSceneBuildingUiInfo& other) = default;

    BuildingType buildingType = BuildingType::None;

    // Re-reads the building's state for its icons.
    void DoCheck();
    // How many times the icons were re-read.
    int checkCount() const { return _checkCount; }

private:
    int _checkCount = 0;
};

} // namespace game
