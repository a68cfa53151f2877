#pragma once
// MainSceneBuildingUiInfo: a building's information panel on the map, created from the template
// "ComBuildingUiPrefab" by the building's tag when the map starts and kept over the tag's anchor
// every frame. It is the player's view of the building's state record: closed, it shows only what
// needs attention (the finished-work marker, the care tip over an idle care building, the truck's
// delivery bar); opened by a tap, it shows the enter and upgrade buttons with the level display,
// the running timer bars with their rush prices, and per building the silo fill, the feed plan or
// the water pump's handle. Opening one panel closes the others: every panel hears the same tap.
// Owned by the engine; destroyed with the map scene.

#include "framework/kernel/injection/GameView.h"
#include "game/core/ActivityType.h"
#include "game/core/BuildingState.h"
#include "game/core/BuildingType.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/inject/Signal.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Camera;
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
} // namespace engine

namespace studio {
class MirraUIButtonClickSignal;
class MirraUINormalButton;
} // namespace studio

namespace game {

class BuildingStateManager;
class GameBuildingUIHorseShoesControl;
class MainSceneBuildingBar;
class MainSceneBuildingTag;
class MainScenePlanListView;
class ProductionBarControl;
struct BuildingStateStruct;
struct MissionData;

// What a MainSceneBuildingUiInfo holds once it runs; a clone of its template starts without it.
struct MainSceneBuildingUiInfoRun {
    engine::Ref<MainSceneBuildingTag> buildingTag;
    int _BuildMaxLevel = 0;
    int _BuildingMaxLevel = 0;
    float _HorseShoeRootY = 105.0f;
    bool enableRvRush = false;
    int rvSkipTime = 0; // minutes one video skips
    int haveEnableRvBar = -1;
    bool uiShowed = false;
    bool barInit = false;
    bool barNeedReset = false;
    bool _CarSend = false;
    bool _CarIsRun = false;
    bool _CarStopSignClick = false;
    bool isFirstBuild = false;
    engine::Ref<engine::GameObject> upgradeTip; // pointing hand to a button
    engine::Ref<engine::GameObject> handTipUi;  // the rush tutorial's hand
};

struct MainSceneBuildingUiInfoHeld {
    engine::Ref<BuildingStateManager> manager_;
    engine::Ref<engine::Camera> mainCam_;
    engine::Ref<engine::Camera> uiCamera_;
    engine::Ref<MainScenePlanListView> planList_;
    // The production bar (mill, smith) or queue holder (pump), made once.
    engine::Ref<engine::GameObject> _ExtraUIObj;
    engine::Ref<ProductionBarControl> productionBar_;
    bool setUp_ = false;
    bool subscribed_ = false;
    bool buildingSubscribed_ = false;
    std::uint64_t miniGameListener_ = 0, upgradeListener_ = 0, stateListener_ = 0;
    std::uint64_t priceListener_ = 0, currencyListener_ = 0, goodsListener_ = 0;
    // The studio's button clicks: a click of one of the panel's own buttons is its press.
    std::shared_ptr<studio::MirraUIButtonClickSignal> buttonClickSignal_;
    inject::ListenerId buttonClickListener_ = 0;
    base::EventToken tapToken_ = 0;
    base::EventToken stopSignToken_ = 0;
    std::vector<base::EventToken> tagTokens_;
    base::EventToken showTipToken_ = 0, clickToken_ = 0;
    base::EventToken shopBuildToken_ = 0, shopPlaneToken_ = 0, upgradeWinToken_ = 0, upgrade2IdleToken_ = 0,
                     carAnimToken_ = 0;
    std::vector<engine::Ref<engine::Animator>> _UIAnimators;
    bool animatorsFound_ = false;
    // The panel's parts the truck's run hid, shown again when it is back.
    std::vector<engine::Ref<engine::GameObject>> _hiddenByRun;
};

class MainSceneBuildingUiInfo : public fw::GameView,
                                public base::FreshOnCopyFields<MainSceneBuildingUiInfoRun>,
                                private base::FreshOnCopyFields<MainSceneBuildingUiInfoHeld> {
    HF_COMPONENT(MainSceneBuildingUiInfo, "game::MainSceneBuildingUiInfo")
    HF_INJECTABLE(MainSceneBuildingUiInfo, fw::GameView);

public:
    MainSceneBuildingUiInfo() = default;
    MainSceneBuildingUiInfo(const MainSceneBuildingUiInfo&) = default;

    // --- Template objects ---
    engine::Ref<MainSceneBuildingBar> workBarNormal, workBarNormal_rv;
    engine::Ref<engine::Animator> workBarNormal_rvAnim;
    engine::Ref<MainSceneBuildingBar> upgradeBarNormal, upgradeBarNormal_rv;
    engine::Ref<engine::Animator> upgradeBarNormal_rvAnim;
    engine::Ref<engine::Image> tipIconImage;
    engine::Ref<engine::Image> workFinishIconImage;
    engine::Ref<engine::GameObject> pumpDragUi;
    engine::Ref<engine::GameObject> enterBtn;   // child 0 free look, child 1 busy look
    engine::Ref<engine::GameObject> upgradeBtn; // child 0 normal look, child 1 grey look
    engine::Ref<engine::GameObject> enterBtn_canotUpgrade;
    engine::Ref<engine::GameObject> enterBtn_canotEnter;
    engine::Ref<engine::GameObject> normalUiParent;
    engine::Ref<engine::GameObject> workFinishUiParent;
    engine::Ref<engine::GameObject> upFinishUiParent;
    engine::Ref<engine::GameObject> activeTipUiParent;
    engine::Ref<engine::Slider> siloSlider;
    engine::Ref<engine::Text> siloText;
    engine::Ref<engine::GameObject> upgradeTipUi, upgradeTipUi_cannotEnter;
    engine::Ref<engine::GameObject> topOkUi;
    engine::Ref<GameBuildingUIHorseShoesControl> m_HorseShoesControl;

    // --- State: the tag, levels, flags and hands of MainSceneBuildingUiInfoRun ---

    bool isShowUi() const { return uiShowed; }
    // The building's state record (the manager's own), or none before the panel started.
    BuildingStateStruct* buildingState() const;
    BuildingType buildingType() const;

    void ShowUiInfo();
    void HideUiInfo();
    void InitUis(bool pUpdateNormalUi, bool pUpdateSiloBar);
    void CheckProgressBar();
    void CheckTipUi();
    void DoCheck() { CheckTipUi(); }
    void UpdateUiTimer();
    void UpdatePrice();
    void ProcessUpgradeTip();
    void SetUpgradeBtnState(bool pIsUpgrading);
    void UpdateWorkUiState(bool isReady);
    void UpdateUpgradeUiState(bool isReady);
    void SetItemIcon(BuildingType pType, const std::string& pIconPath, float pSize);
    void ChangeMillIcon();
    void ChangeSmithIcon();
    void UpdateMillIcon(BuildingType type, BuildingState::Status curState, BuildingState::Status state);
    void OnTapBuildingEvent(MainSceneBuildingTag* pTag);
    void OnMiniGameOverEvent(BuildingType pBuType, ActivityType pAcType);
    void OnUpgradeOverEvent(BuildingType pBuType);
    void OnUpdateUiEvent();
    // Puts the building on the record's list of buildings with news.
    void SetTipStatus();
    // 0: not on the list, or on screen (then taken off it); 1 / -1: right / left of the camera rig.
    int GetScreenView();

    // --- Actions ---
    static constexpr const char* fixWashSpeedTip = "fixWashSpeedTip";

    // The press of the panel's button of that name.
    void ClickChildBtn(const std::string& pName);
    void OnClickUiBtnEvent(BuildingType pType, const std::string& pName);
    void OnEnterSceneEvent(BuildingType pType);
    void ProcessEnterScene();
    void ProcessUpgrade(const BuildingStateStruct& pBuildingData);
    void ProcessSpeedUp();
    void MiniGameRecover();
    // Collects a finished upgrade (its experience with the timer, in one commit).
    void CollectUpgrade();
    bool ProcessReward();
    int workRushCostValue() const;
    int upgradeRushCostValue() const;
    void DoWorkSpeedUp(bool result);
    void DoUpgradeSpeedUp(bool result);
    // A watched video's skip of the work's or the upgrade's countdown, in one player action.
    void DoVideoSkip(bool result, bool upgrade);
    void StartBuild(const BuildingStateStruct& pData);
    void EnableBuildingCreatePlane(bool pEnable);
    void OnBuildUpgradeWin(BuildingType pType);
    void OnUpgrade2Idle(BuildingType pType);
    void OnCarStopSignClick();
    void OnCarAnimStateChange(bool pState);
    void OnShowTipEvent(BuildingType pType, const MissionData* pData);
    void UpgradeProcessUI();
    void GetUpgradeBuildingXp();
    void ShowCarSendPopup(std::function<void()> pAction);
    void DDNASpeedUpTransaction(int pDiamonds);

    void Start() override;
    void Update() override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnDestroy() override;

private:
    void SetUp();
    void Subscribe();
    void Unsubscribe();
    void SubscribeToBuilding();
    bool IsCooling() const;
    bool WorkIs(BuildingState::Status s) const;
    bool UpgradeIs(BuildingState::Status s) const;
    int Level() const;
    void ShowWorkBars(bool show);
    void ShowUpgradeBars(bool show);
    void ClosePlanList();
    void Place();

    void InitProductionUi(BuildingType type);
    void AddRvSkipButton(MainSceneBuildingBar* bar, bool upgrade);
    void OnUIButtonClick(studio::MirraUINormalButton* button);
    void RemoveHandTip();
    void SetAnalyticsTask(int missionType, const std::string& missionId, const std::string& missionName);
    void ShowHand(engine::Transform* parent, engine::Vector3 localPosition, engine::GameObject* holder);
    bool HandShows() const;
};

} // namespace game
