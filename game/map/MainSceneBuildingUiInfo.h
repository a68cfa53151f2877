#pragma once
// MainSceneBuildingUiInfo: a building's information panel on the map, created from the template
// "ComBuildingUiPrefab" by the building's tag when the map starts. It floats over the tag's anchor
// point and opens and closes on taps; what it shows per building type and state is its own
// business. Owned by the engine; destroyed with the map scene.

#include "framework/kernel/injection/GameView.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class Image;
class GameObject;
} // namespace engine

namespace game {

class MainSceneBuildingTag;

class MainSceneBuildingUiInfo : public fw::GameView {
    HF_COMPONENT(MainSceneBuildingUiInfo, "game::MainSceneBuildingUiInfo")
    HF_INJECTABLE(MainSceneBuildingUiInfo, fw::GameView);

public:
    MainSceneBuildingUiInfo() = default;
    MainSceneBuildingUiInfo(const MainSceneBuildingUiInfo& other)
        : fw::GameView(other), tipIconImage(other.tipIconImage), activeTipUiParent(other.activeTipUiParent) {}

    engine::Ref<MainSceneBuildingTag> buildingTag;
    // The tip icon over the building (greenhouse crop, satisfaction) and the root it shows under.
    engine::Ref<engine::Image> tipIconImage;
    engine::Ref<engine::GameObject> activeTipUiParent;

    bool isShowUi() const { return showing_; }
    void ShowUiInfo();
    void HideUiInfo();

private:
    bool showing_ = false;
};

} // namespace game
