#pragma once
// MainSceneBuildingTag: what every building on the map carries. It says which building it is,
// creates the building's information panel when the map starts, gives the map camera the point and
// near-mode yaw that centre on the building, and owns the class-wide events through which the rest
// of the game talks to the buildings on the map (taps, centring, entering a building's scene,
// opening and closing panels, tips, simulated button presses). The events live per engine world;
// every subscriber removes itself when it unregisters. The tag draws nothing itself. Owned by the
// engine; lives as long as the map scene.

#include "framework/kernel/injection/GameView.h"
#include "game/core/ActivityType.h"
#include "game/core/BuildingType.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"

#include <string>

namespace engine {
class Transform;
}

namespace game {

class MainSceneBuildingUiInfo;
struct MissionData;

// What the MainSceneBuildingTag holds once it runs; a clone of its template starts without it.
struct MainSceneBuildingTagRun {
    // The panel; none until the tag started on the map.
    engine::Ref<MainSceneBuildingUiInfo> uiInfo;
};

struct MainSceneBuildingTagHeld {
    int camMode_ = 0;
    base::EventToken tapByTypeToken_ = 0;
    base::EventToken showUiToken_ = 0;
    base::EventToken forceHideToken_ = 0;
    base::EventToken cameraModeToken_ = 0;
};

class MainSceneBuildingTag : public fw::GameView,
                             public base::FreshOnCopyFields<MainSceneBuildingTagRun>,
                             private base::FreshOnCopyFields<MainSceneBuildingTagHeld> {
    HF_COMPONENT(MainSceneBuildingTag, "game::MainSceneBuildingTag")
    HF_INJECTABLE(MainSceneBuildingTag, fw::GameView);

public:
    MainSceneBuildingTag() = default;
    MainSceneBuildingTag(const MainSceneBuildingTag& other);

    // --- Scene values ---
    ActivityType activityType = ActivityType::FeedFruit; // handed to the dress scene on entering
    BuildingType buildingType = BuildingType::None;
    bool enableTrigger = false;
    engine::Ref<engine::Transform> uiPoint; // the anchor in use: cubePoint1 (near mode) or cubePoint2
    engine::Ref<engine::Transform> uiParent;
    float camCenterY = 0.0f; // near-mode camera yaw facing the building
    engine::Ref<engine::Transform> cubePoint1;
    engine::Ref<engine::Transform> cubePoint2;

    // --- Class-wide events ---
    // (tag or null) a building was tapped, or the map away from any building.
    static base::Event<MainSceneBuildingTag*>& tapBuildingEvent();
    static base::Event<BuildingType>& tapBuildingByTypeEvent();
    static base::Event<MainSceneBuildingTag*>& enterEvent();
    static base::Event<BuildingType>& centerCameraEvent();
    static base::Event<>& tipBuildingEvent();
    static base::Event<BuildingType>& enterSceneEvent();
    static base::Event<BuildingType, bool>& showUiEvent();
    static base::Event<>& forceHideUiEvent();
    static base::Event<BuildingType, const MissionData*>& showTipEvent();
    static base::Event<BuildingType, const std::string&>& clickUiBtn();

    // --- Handlers ---
    void OnTapBuildingEvent(BuildingType type);
    void OnShowUiEvent(BuildingType type, bool show);
    void ForceHideUIInfo();
    void OnCameraModeChange(int mode);
    int camMode() const { return camMode_; }

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnDestroy() override;

private:
};

} // namespace game
