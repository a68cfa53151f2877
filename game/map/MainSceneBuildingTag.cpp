/*
 * Links a building on the map to the rest of the game through events shared by the tags of one
 * engine world. Start builds the building's panel in the map scene, adds the tip component its
 * type calls for and applies the camera mode. After that the tag reacts to events: those carrying
 * a building type reach every listening tag, and the one with that type acts, while a forced hide
 * applies to all of them. Three subscriptions are paired in AddListeners and RemoveListeners; the
 * camera-mode one is taken in Start and has its own token.
 */
#include "game/map/MainSceneBuildingTag.h"

#include "studio/core/debug/ComDebugPopupState.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUpgradesGLD.h"
#include "game/map/GameBuildingEffectBaseView.h"
#include "game/map/GreenHousePlantTip.h"
#include "game/map/MainSceneBuildingUiInfo.h"
#include "game/progress/hud/SatisfactionTip.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/ui/Image.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/physics/Collider.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"
#include "studio/core/util/MirraLoad.h"

HF_REGISTER_COMPONENT(game::MainSceneBuildingTag)

namespace game {

namespace {

// One set of events shared by the tags. Those that carry a tag pointer pass it as it is, so a
// receiver must not rely on it after the tag is destroyed.
struct BuildingTagEvents {
    base::Event<MainSceneBuildingTag*> tapBuilding;
    base::Event<BuildingType> tapBuildingByType;
    base::Event<MainSceneBuildingTag*> enter;
    base::Event<BuildingType> centerCamera;
    base::Event<> tipBuilding;
    base::Event<BuildingType> enterScene;
    base::Event<BuildingType, bool> showUi;
    base::Event<> forceHideUi;
    base::Event<BuildingType, const MissionData*> showTip;
    base::Event<BuildingType, const std::string&> clickUiBtn;
};

// Looks the set up on each call, so subscribing, invoking and unsubscribing must happen in the
// same engine world to meet the same events.
BuildingTagEvents& MainSceneBuildingTagEvents() {
    return studio::detail::World<BuildingTagEvents>();
}

} // namespace

MainSceneBuildingTag::MainSceneBuildingTag(const MainSceneBuildingTag&) = default;

base::Event<MainSceneBuildingTag*>& MainSceneBuildingTag::tapBuildingEvent() {
    return MainSceneBuildingTagEvents().tapBuilding;
}
base::Event<BuildingType>& MainSceneBuildingTag::tapBuildingByTypeEvent() {
    return MainSceneBuildingTagEvents().tapBuildingByType;
}
base::Event<MainSceneBuildingTag*>& MainSceneBuildingTag::enterEvent() {
    return MainSceneBuildingTagEvents().enter;
}
base::Event<BuildingType>& MainSceneBuildingTag::centerCameraEvent() {
    return MainSceneBuildingTagEvents().centerCamera;
}
base::Event<>& MainSceneBuildingTag::tipBuildingEvent() {
    return MainSceneBuildingTagEvents().tipBuilding;
}
base::Event<BuildingType>& MainSceneBuildingTag::enterSceneEvent() {
    return MainSceneBuildingTagEvents().enterScene;
}
base::Event<BuildingType, bool>& MainSceneBuildingTag::showUiEvent() {
    return MainSceneBuildingTagEvents().showUi;
}
base::Event<>& MainSceneBuildingTag::forceHideUiEvent() {
    return MainSceneBuildingTagEvents().forceHideUi;
}
base::Event<BuildingType, const MissionData*>& MainSceneBuildingTag::showTipEvent() {
    return MainSceneBuildingTagEvents().showTip;
}
base::Event<BuildingType, const std::string&>& MainSceneBuildingTag::clickUiBtn() {
    return MainSceneBuildingTagEvents().clickUiBtn;
}

void MainSceneBuildingTag::Start() {
    fw::GameView::Start();
    // The effect view beside the tag follows its building wherever the tag stands, with a panel or
    // without one.
    if (auto* effect = GetComponent<GameBuildingEffectBaseView>()) {
        effect->InitEffect(buildingType);
    }
    auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    // Outside the map scene, or when a panel is already linked, Start ends here: no second panel
    // is made and no camera mode is applied.
    if (!global || global->CurSceneID() != studio::MirraSceneID::Map || uiInfo) {
        return;
    }
    auto* panel = studio::MirraLoad::InstantiateOrCreate<MainSceneBuildingUiInfo>(
        "ComBuildingUiPrefab", uiParent.get(), studio::MirraLoad::TransStayOption::Non);
    if (panel != nullptr) {
        // The building type goes into the object's name, which tells the panels apart in the
        // scene.
        panel->gameObject()->set_name(std::string("ComBuildingUiPrefab_") +
                                      BuildingTypeName(static_cast<int>(buildingType)));
        // Tag and panel refer to each other; the handlers below reach the panel through uiInfo.
        panel->buildingTag = engine::Ref<MainSceneBuildingTag>(this);
        uiInfo = engine::Ref<MainSceneBuildingUiInfo>(panel);
    }
    if (panel != nullptr && (buildingType == BuildingType::FeedingHouse || buildingType == BuildingType::CleaningCenter ||
                             buildingType == BuildingType::Stable)) {
        // The tip is added at run time, so its references are filled in here from the panel and
        // not by the template.
        auto* tip = panel->gameObject()->AddComponent<SatisfactionTip>();
        // A panel without a tip icon leaves mainIcon empty, as reading the icon's object needs an
        // icon.
        tip->mainIcon = panel->tipIconImage ? engine::Ref<engine::GameObject>(panel->tipIconImage->gameObject())
                                            : engine::Ref<engine::GameObject>();
        tip->Root = panel->activeTipUiParent;
        if (engine::GameObject* root = panel->activeTipUiParent.get()) {
            // The search includes inactive children, so the animator is found even while the tip
            // is hidden.
            tip->Animator = engine::Ref<engine::Animator>(root->GetComponentInChildren<engine::Animator>(true));
        }
        tip->UiInfo = engine::Ref<MainSceneBuildingUiInfo>(panel);
    }
    if (panel != nullptr && buildingType == BuildingType::GreenHouse) {
        auto* tip = panel->gameObject()->AddComponent<GreenHousePlantTip>();
        tip->icon = panel->tipIconImage;
    }
    // The stored mode is applied by hand first, because the subscription below only brings later
    // changes. With nothing stored the mode is 0, which selects cubePoint1.
    OnCameraModeChange(engine::PlayerPrefs::GetInt("MapOpeType", 0));
    // A token of 0 means not subscribed; the test keeps the handler from being registered twice.
    if (cameraModeToken_ == 0) {
        cameraModeToken_ = studio::ComDebugPopupState::opeDropDownEvent().Subscribe(
            [this](int mode) { OnCameraModeChange(mode); });
    }
}

void MainSceneBuildingTag::OnTriggerEnter(engine::Collider* other) {
    // The role component is looked for on the collider's object and its children, inactive ones
    // included; other colliders raise nothing.
    if (other != nullptr && other->gameObject()->GetComponentInChildren<GameRoleControl>(true) != nullptr) {
        enterEvent().Invoke(this);
    }
}

void MainSceneBuildingTag::OnTapBuildingEvent(BuildingType type) {
    if (type == buildingType) {
        // Turns a tap known only by building type into the tap event that carries the tag, so
        // listeners to that event handle both alike.
        tapBuildingEvent().Invoke(this);
    }
}

void MainSceneBuildingTag::OnShowUiEvent(BuildingType type, bool show) {
    // uiInfo stays empty until Start has made the panel, so an earlier request is dropped and not
    // kept for later.
    if (type != buildingType || !uiInfo) {
        return;
    }
    if (show) {
        uiInfo->ShowUiInfo();
    } else {
        uiInfo->HideUiInfo();
    }
}

void MainSceneBuildingTag::ForceHideUIInfo() {
    // The event reaches every listening tag, so panels that are already closed are left alone.
    if (uiInfo && uiInfo->isShowUi()) {
        uiInfo->HideUiInfo();
    }
}

void MainSceneBuildingTag::OnCameraModeChange(int mode) {
    camMode_ = mode;
    // Mode 0 takes cubePoint1 and every other value takes cubePoint2.
    uiPoint = mode == 0 ? cubePoint1 : cubePoint2;
}

// The handlers capture this tag, so each token must be kept: it is the means of ending the
// subscription before the tag goes away.
void MainSceneBuildingTag::AddListeners() {
    tapByTypeToken_ =
        tapBuildingByTypeEvent().Subscribe([this](BuildingType type) { OnTapBuildingEvent(type); });
    showUiToken_ =
        showUiEvent().Subscribe([this](BuildingType type, bool show) { OnShowUiEvent(type, show); });
    forceHideToken_ = forceHideUiEvent().Subscribe([this] { ForceHideUIInfo(); });
}

void MainSceneBuildingTag::RemoveListeners() {
    // The exchange hands over the token and leaves 0 in its place, so a repeated call does not
    // give up the same subscription twice.
    tapBuildingByTypeEvent().Unsubscribe(std::exchange(tapByTypeToken_, 0));
    showUiEvent().Unsubscribe(std::exchange(showUiToken_, 0));
    forceHideUiEvent().Unsubscribe(std::exchange(forceHideToken_, 0));
    // This token comes from Start and not from AddListeners. Clearing it here leaves OnDestroy
    // with 0 if it runs afterwards.
    studio::ComDebugPopupState::opeDropDownEvent().Unsubscribe(std::exchange(cameraModeToken_, 0));
}

void MainSceneBuildingTag::OnDestroy() {
    // The camera-mode subscription is taken at start, registered or not.
    studio::ComDebugPopupState::opeDropDownEvent().Unsubscribe(std::exchange(cameraModeToken_, 0));
    // The base class is torn down last, after the handler that captures this tag has been
    // withdrawn.
    fw::GameView::OnDestroy();
}

} // namespace game
