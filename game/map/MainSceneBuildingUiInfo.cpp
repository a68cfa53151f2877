#include "game/map/MainSceneBuildingUiInfo.h"

#include "analytics/GameDDNAManager.h"
#include "analytics/GameDDNAMissionTools.h"
#include "analytics/GameDDNATransactionData.h"
#include "analytics/GameDDNATutorialStepData.h"
#include "game/care/FeedModule.h"
#include "game/care/PicnicModule.h"
#include "game/core/ComAssetsNotReadyPopup.h"
#include "game/core/GameActivitiesGLD.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGeneralGLD.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameGoodsConfig.h"
#include "game/core/GameGoodsDefine.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameUpgradesGLD.h"
#include "game/core/PlayerAction.h"
#include "game/map/BuildingRecordStateModel.h"
#include "game/map/BuildingQueTipControl.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/BuildingTypeExtensions.h"
#include "game/map/ComBuildingBusyPopup.h"
#include "game/map/FodderGLDData.h"
#include "game/map/GameBuildingEffectDefine.h"
#include "game/map/GameBuildingEffectTools.h"
#include "game/map/GameBuildingShopDefine.h"
#include "game/map/GameBuildingShopItemTools.h"
#include "game/map/GameBuildingUIHorseShoesControl.h"
#include "game/map/GameCarSendPopup.h"
#include "game/map/GameTruckRvButton.h"
#include "game/map/MainSceneBuildingBar.h"
#include "game/map/MainSceneBuildingTag.h"
#include "game/map/MainScenePlanListView.h"
#include "game/map/ProduceQueData.h"
#include "game/map/ProduceQueUI.h"
#include "game/map/ProductionBarControl.h"
#include "game/map/ScreenViewChecker.h"
#include "game/map/SiloModule.h"
#include "game/map/SiloView.h"
#include "game/map/SmithGLDData.h"
#include "game/progress/hud/SatisfactionManager.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/missions/MissionData.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/progress/rewards/ComGiftRewardPopup.h"
#include "game/training/TrainingRequirement.h"
#include "game/ui/ComFlyEffectTool.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/CommonPopView.h"
#include "runtime/base/ElapsedTime.h"
#include "runtime/base/Format.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Slider.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/MirraTouchHold.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/data/MirraSignals.h"
#include "studio/core/localization/MirraLocalization.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/util/MirraLoad.h"
#include "studio/ui/MirraSprite.h"

HF_REGISTER_COMPONENT(game::MainSceneBuildingUiInfo)

namespace game {

namespace {

using Status = BuildingState::Status;

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.get(); go != nullptr && go->activeSelf() != active) {
        go->SetActive(active);
    }
}

void SetChildActive(const engine::Ref<engine::GameObject>& object, int child, bool active) {
    engine::GameObject* go = object.get();
    if (go != nullptr && go->transform()->childCount() > child) {
        go->transform()->GetChild(child)->gameObject()->SetActive(active);
    }
}

std::shared_ptr<GameRecordStateModel> Record() {
    return studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
}

base::TimeSpan Left(const BuildingState& state) {
    auto record = Record();
    const base::DateTime now = record ? record->nowTime() : base::DateTime::Now();
    return state.CountDownEndTime - now;
}

std::string GoodsIcon(const std::string& goods) {
    const auto& icons = GameGoodsConfig::goodsMapingIcon();
    auto found = icons.find(goods);
    return found != icons.end() ? found->second : std::string();
}

// The horse's satisfaction is in its lowest band.
bool SatisfactionLow() {
    const SatisfactionManager* satisfaction = SatisfactionManager::Instance();
    return satisfaction != nullptr && satisfaction->CurState == BarState::Red;
}

// The satisfaction check of the training scene passes (else it shows its own tip).
bool SatisfactionAllowsTraining() {
    SatisfactionManager* satisfaction = SatisfactionManager::Instance();
    return satisfaction == nullptr || satisfaction->DoCheckEnough(studio::MirraSceneID::Training);
}

// The live mission control when its object is active. Asked by every building's tag every frame:
// the control's own slot answers at once where a search of the loaded objects would scan them all.
UiMissionControl* Missions() {
    UiMissionControl* control = UiMissionControl::instance();
    return control != nullptr && control->gameObject() != nullptr && control->gameObject()->activeInHierarchy()
               ? control
               : nullptr;
}

} // namespace

MainSceneBuildingUiInfo::MainSceneBuildingUiInfo(const MainSceneBuildingUiInfo& other)
    : fw::GameView(other), workBarNormal(other.workBarNormal), workBarNormal_rv(other.workBarNormal_rv),
      workBarNormal_rvAnim(other.workBarNormal_rvAnim), upgradeBarNormal(other.upgradeBarNormal),
      upgradeBarNormal_rv(other.upgradeBarNormal_rv), upgradeBarNormal_rvAnim(other.upgradeBarNormal_rvAnim),
      tipIconImage(other.tipIconImage), workFinishIconImage(other.workFinishIconImage),
      pumpDragUi(other.pumpDragUi), enterBtn(other.enterBtn), upgradeBtn(other.upgradeBtn),
      enterBtn_canotUpgrade(other.enterBtn_canotUpgrade), enterBtn_canotEnter(other.enterBtn_canotEnter),
      normalUiParent(other.normalUiParent), workFinishUiParent(other.workFinishUiParent),
      upFinishUiParent(other.upFinishUiParent), activeTipUiParent(other.activeTipUiParent),
      siloSlider(other.siloSlider), siloText(other.siloText), upgradeTipUi(other.upgradeTipUi),
      upgradeTipUi_cannotEnter(other.upgradeTipUi_cannotEnter), topOkUi(other.topOkUi),
      m_HorseShoesControl(other.m_HorseShoesControl) {}

BuildingStateStruct* MainSceneBuildingUiInfo::buildingState() const {
    BuildingStateManager* manager = manager_.get();
    return manager != nullptr ? manager->GetBuildingStateStruct(buildingType()) : nullptr;
}

BuildingType MainSceneBuildingUiInfo::buildingType() const {
    const MainSceneBuildingTag* tag = buildingTag.get();
    return tag != nullptr ? tag->buildingType : BuildingType::None;
}

bool MainSceneBuildingUiInfo::IsCooling() const {
    return BuildingTypeExtensions::IsCoolingType(buildingType());
}

bool MainSceneBuildingUiInfo::WorkIs(Status s) const {
    const BuildingStateStruct* state = buildingState();
    return state != nullptr && state->NormalState.State == s;
}

bool MainSceneBuildingUiInfo::UpgradeIs(Status s) const {
    const BuildingStateStruct* state = buildingState();
    return state != nullptr && state->UpgradeState.State == s;
}

int MainSceneBuildingUiInfo::Level() const {
    const BuildingStateStruct* state = buildingState();
    return state != nullptr ? state->Level : 0;
}

// --- Set-up ---

void MainSceneBuildingUiInfo::Start() {
    fw::GameView::Start();
    SetUp();
}

void MainSceneBuildingUiInfo::SetUp() {
    if (setUp_ || !buildingTag) {
        return;
    }
    setUp_ = true;
    const BuildingType type = buildingType();
    const int typeNumber = static_cast<int>(type);
    if (GameUpgradesGLD* upgrades = GameAssetsControl::gameUpgradesGLD();
        upgrades != nullptr && upgrades->isLoaded()) {
        _BuildMaxLevel = _BuildingMaxLevel = upgrades->GetBulidingUpgradeMaxLevel(typeNumber);
    }
    if (engine::Canvas* canvas = gameObject()->GetComponentInParent<engine::Canvas>(true)) {
        uiCamera_ = engine::Ref<engine::Camera>(canvas->worldCamera());
    }
    mainCam_ = engine::Ref<engine::Camera>(engine::Camera::main());
    if (auto manager = studio::MirraRoot::TryGetInstance<BuildingStateManager>()) {
        manager_ = engine::Ref<BuildingStateManager>(manager.get());
    }
    if (GameGeneralGLD* general = GameAssetsControl::gameGeneralGLD();
        general != nullptr && general->isLoaded()) {
        rvSkipTime = general->GetRvSpeedTimeByBuilding(type);
    }
    enableRvRush = rvSkipTime > 0;

    BuildingStateStruct* state = buildingState();
    for (auto* bar :
         {workBarNormal.get(), workBarNormal_rv.get(), upgradeBarNormal.get(), upgradeBarNormal_rv.get()}) {
        if (bar != nullptr) {
            bar->set_buildingStateStruct(state != nullptr ? std::optional<BuildingStateStruct>(*state)
                                                          : std::nullopt);
        }
    }
    for (auto* bar : {upgradeBarNormal.get(), upgradeBarNormal_rv.get()}) {
        if (bar != nullptr) {
            bar->set_isUpgrade(true);
        }
    }
    for (auto* bar : {workBarNormal_rv.get(), upgradeBarNormal_rv.get()}) {
        if (bar != nullptr) {
            bar->haveRvRushBtn = true;
        }
    }
    ShowWorkBars(false);
    ShowUpgradeBars(false);
    SetActive(topOkUi, true);
    _HorseShoeRootY = 105.0f;

    switch (type) {
    case BuildingType::FeedingHouse:
        SetActive(topOkUi, false);
        break;
    case BuildingType::CleaningCenter:
        SetActive(topOkUi, false);
        SetItemIcon(type, "icon_brush", 1.0f);
        break;
    case BuildingType::Stable:
        SetActive(topOkUi, false);
        SetItemIcon(type, GoodsIcon("Horseshoe"), 1.0f);
        break;
    case BuildingType::Picnic:
        SetActive(topOkUi, false);
        SetItemIcon(type, "icon_fruit_tip", 1.0f);
        break;
    case BuildingType::Silo:
        _HorseShoeRootY = 165.0f;
        break;
    case BuildingType::Truck:
        SetItemIcon(type, "UI/_icons/icon_car", 1.0f);
        break;
    case BuildingType::WaterPump:
        SetItemIcon(type, "UI/icon_water", 1.0f);
        break;
    case BuildingType::FoodMill:
        ChangeMillIcon();
        break;
    case BuildingType::Smith:
        _HorseShoeRootY = 183.0f;
        ChangeSmithIcon();
        break;
    default:
        break;
    }
    if (GameBuildingUIHorseShoesControl* shoes = m_HorseShoesControl.get()) {
        shoes->rootY = _HorseShoeRootY;
        shoes->maxLevel = _BuildingMaxLevel;
    }
    UpdatePrice();
    InitUis(true, true);
    Subscribe();
    if (enableRvRush) {
        AddRvSkipButton(workBarNormal_rv.get(), false);
        AddRvSkipButton(upgradeBarNormal_rv.get(), true);
    } else {
        UpdateWorkUiState(false);
        UpdateUpgradeUiState(false);
    }
}

void MainSceneBuildingUiInfo::AddRvSkipButton(MainSceneBuildingBar* bar, bool upgrade) {
    const BuildingStateStruct* state = buildingState();
    if (bar == nullptr || state == nullptr) {
        return;
    }
    auto* button = studio::MirraLoad::InstantiateOrCreate<GameTruckRvButton>(
        GameTruckRvButton::kPath, bar->transform(), studio::MirraLoad::TransStayOption::Non);
    if (button == nullptr) {
        return;
    }
    const std::string typeName = BuildingTypeName(static_cast<int>(buildingType()));
    const std::string timerName = upgrade ? std::string(state->Level < 1 ? "Build" : "Upgrade")
                                          : analytics::GameDDNAMissionTools::ActivityName(
                                                static_cast<ActivityType>(state->NormalState.Type));
    button->rvOrigin = base::Format("RvRush_{0}", typeName);
    button->rvName = base::Format("{0}_Rv_{1}", typeName, timerName);
    button->skipTimeMinute = rvSkipTime;
    button->UpdateSkipText();
    if (upgrade) {
        button->onRvResultAction.Subscribe([this](bool result) { DoUpgradeSpeedUp(result); });
        button->RvReadyEvent.Subscribe([this](bool ready) { UpdateUpgradeUiState(ready); });
    } else {
        button->onRvResultAction.Subscribe([this](bool result) { DoWorkSpeedUp(result); });
        button->RvReadyEvent.Subscribe([this](bool ready) { UpdateWorkUiState(ready); });
    }
}

void MainSceneBuildingUiInfo::Subscribe() {
    if (subscribed_) {
        return;
    }
    subscribed_ = true;
    if (BuildingStateManager* manager = manager_.get()) {
        miniGameListener_ = manager->MiniGameCompleteSignal.AddListener(
            [this](BuildingType b, ActivityType a) { OnMiniGameOverEvent(b, a); });
        upgradeListener_ =
            manager->UpgradeCompleteSignal.AddListener([this](BuildingType b) { OnUpgradeOverEvent(b); });
        stateListener_ = manager->BuildingMiniGameStateChageSignal.AddListener(
            [this](BuildingType b, Status from, Status to) { UpdateMillIcon(b, from, to); });
    }
    priceListener_ = studio::MirraSignals::updatePriceSignal().AddListener([this] { UpdatePrice(); });
    currencyListener_ = studio::MirraSignals::updateCurrencySignal().AddListener([this] { UpdatePrice(); });
    goodsListener_ = GameGoodsDefine::GoodsNumberChangeEvent().AddListener([this] { ProcessUpgradeTip(); });
    tapToken_ = MainSceneBuildingTag::tapBuildingEvent().Subscribe(
        [this](MainSceneBuildingTag* tag) { OnTapBuildingEvent(tag); });
    stopSignToken_ =
        GameBuildingEffectDefine::OnCarStopSignClikc().Subscribe([this] { OnCarStopSignClick(); });
    tagTokens_ = {
        MainSceneBuildingTag::enterSceneEvent().Subscribe(
            [this](BuildingType type) { OnEnterSceneEvent(type); }),
    };
    showTipToken_ = MainSceneBuildingTag::showTipEvent().Subscribe(
        [this](BuildingType type, const MissionData* mission) { OnShowTipEvent(type, mission); });
    clickToken_ = MainSceneBuildingTag::clickUiBtn().Subscribe(
        [this](BuildingType type, const std::string& name) { OnClickUiBtnEvent(type, name); });
    shopBuildToken_ = GameBuildingShopDefine::UpgradeBuild().Subscribe(
        [this](const BuildingStateStruct& data) { StartBuild(data); });
    shopPlaneToken_ = GameBuildingShopDefine::BuildingShopPlaneActive().Subscribe(
        [this](bool on) { EnableBuildingCreatePlane(on); });
    upgradeWinToken_ = GameBuildingEffectDefine::OnUpgradeWin().Subscribe(
        [this](BuildingType type) { OnBuildUpgradeWin(type); });
    upgrade2IdleToken_ = GameBuildingEffectDefine::OnUpgrade2Idle().Subscribe(
        [this](BuildingType type) { OnUpgrade2Idle(type); });
    if (buildingType() == BuildingType::Truck) {
        carAnimToken_ = GameBuildingEffectDefine::OnCarAnimStateChange().Subscribe(
            [this](bool running) { OnCarAnimStateChange(running); });
    }
}

void MainSceneBuildingUiInfo::Unsubscribe() {
    if (!subscribed_) {
        return;
    }
    subscribed_ = false;
    if (BuildingStateManager* manager = manager_.get()) {
        manager->MiniGameCompleteSignal.RemoveListener(miniGameListener_);
        manager->UpgradeCompleteSignal.RemoveListener(upgradeListener_);
        manager->BuildingMiniGameStateChageSignal.RemoveListener(stateListener_);
    }
    studio::MirraSignals::updatePriceSignal().RemoveListener(priceListener_);
    studio::MirraSignals::updateCurrencySignal().RemoveListener(currencyListener_);
    GameGoodsDefine::GoodsNumberChangeEvent().RemoveListener(goodsListener_);
    MainSceneBuildingTag::tapBuildingEvent().Unsubscribe(tapToken_);
    GameBuildingEffectDefine::OnCarStopSignClikc().Unsubscribe(stopSignToken_);
    for (base::EventToken token : tagTokens_) {
        MainSceneBuildingTag::enterSceneEvent().Unsubscribe(token);
    }
    tagTokens_.clear();
    MainSceneBuildingTag::showTipEvent().Unsubscribe(showTipToken_);
    MainSceneBuildingTag::clickUiBtn().Unsubscribe(clickToken_);
    GameBuildingShopDefine::UpgradeBuild().Unsubscribe(shopBuildToken_);
    GameBuildingShopDefine::BuildingShopPlaneActive().Unsubscribe(shopPlaneToken_);
    GameBuildingEffectDefine::OnUpgradeWin().Unsubscribe(upgradeWinToken_);
    GameBuildingEffectDefine::OnUpgrade2Idle().Unsubscribe(upgrade2IdleToken_);
    GameBuildingEffectDefine::OnCarAnimStateChange().Unsubscribe(carAnimToken_);
}

void MainSceneBuildingUiInfo::AddListeners() {
    Subscribe();
}
void MainSceneBuildingUiInfo::RemoveListeners() {
    Unsubscribe();
}

void MainSceneBuildingUiInfo::OnDestroy() {
    Unsubscribe();
    fw::GameView::OnDestroy();
}

// --- Every frame ---

void MainSceneBuildingUiInfo::Place() {
    const MainSceneBuildingTag* tag = buildingTag.get();
    const engine::Transform* point = tag != nullptr ? tag->uiPoint.get() : nullptr;
    engine::Camera* main = mainCam_.get();
    engine::Camera* ui = uiCamera_.get();
    if (point == nullptr || main == nullptr || ui == nullptr) {
        return;
    }
    engine::Vector3 screen = main->WorldToScreenPoint(point->position());
    const bool inFront = screen.z > 0.0f;
    screen.z = ui->nearClipPlane();
    engine::Vector3 world = ui->ScreenToWorldPoint(screen);
    world.z = inFront ? 0.0f : -100.0f;
    transform()->set_position(world);
}

void MainSceneBuildingUiInfo::Update() {
    if (!setUp_) {
        return;
    }
    Place();
    UpdateUiTimer();
    const auto showing = [](const engine::Ref<MainSceneBuildingBar>& bar,
                            const engine::Ref<engine::Animator>& anim) {
        const MainSceneBuildingBar* b = bar.get();
        const engine::GameObject* root = b != nullptr ? b->activeRoot.get() : nullptr;
        return root != nullptr && root->activeInHierarchy() && anim && anim->enabled();
    };
    const int videoBar = showing(workBarNormal_rv, workBarNormal_rvAnim) ||
                                 showing(upgradeBarNormal_rv, upgradeBarNormal_rvAnim)
                             ? 1
                             : 0;
    if (videoBar != haveEnableRvBar) {
        haveEnableRvBar = videoBar;
        if (GameBuildingUIHorseShoesControl* shoes = m_HorseShoesControl.get();
            shoes != nullptr && shoes->levelText) {
            auto* text = shoes->levelText->transform();
            const engine::Vector3 at = text->localPosition();
            const float up = buildingType() == BuildingType::Silo ? 5.0f : 50.0f;
            text->set_localPosition(engine::Vector3(at.x, videoBar ? up : 5.0f, at.z));
        }
    }
}

void MainSceneBuildingUiInfo::UpdateUiTimer() {
    const BuildingStateStruct* state = buildingState();
    if (state == nullptr) {
        return;
    }
    const BuildingType type = buildingType();
    if (state->NormalState.State == Status::Progress) {
        GameActivitiesGLD* activities = GameAssetsControl::gameActicitiesGLD();
        const float length =
            activities != nullptr && activities->isLoaded()
                ? activities->SceneMiniGameTime(static_cast<int>(type), state->NormalState.Type)
                : 0.0f;
        for (auto* bar : {workBarNormal.get(), workBarNormal_rv.get()}) {
            if (bar != nullptr) {
                bar->ProcessUpdate(Left(state->NormalState), length);
            }
        }
    }
    if (state->UpgradeState.State == Status::Progress) {
        GameUpgradesGLD* upgrades = GameAssetsControl::gameUpgradesGLD();
        const float length =
            upgrades != nullptr && upgrades->isLoaded()
                ? static_cast<float>(upgrades->GetSceneUpgradeTime(static_cast<int>(type), state->Level))
                : 0.0f;
        for (auto* bar : {upgradeBarNormal.get(), upgradeBarNormal_rv.get()}) {
            if (bar != nullptr) {
                bar->ProcessUpdate(Left(state->UpgradeState), length);
            }
        }
    }
    if (!uiShowed && (type == BuildingType::CleaningCenter || type == BuildingType::Stable)) {
        const UiMissionControl* missions = Missions();
        const bool mission =
            missions != nullptr &&
            (type == BuildingType::CleaningCenter ? missions->haveWashMission : missions->haveStableMission);
        const bool tipShows = activeTipUiParent && activeTipUiParent->activeSelf();
        if ((!tipShows && mission) || (tipShows && !mission)) {
            CheckTipUi();
        }
    }
    if (type == BuildingType::Silo && siloSlider && siloSlider->transform()->localScale().x > 0.1f) {
        auto silo = studio::MirraRoot::TryGetInstance<SiloModule>();
        if (silo) {
            const int max = silo->GetMaxCapacity();
            siloSlider->set_value(max > 0 ? static_cast<float>(silo->curCapacity) / max : 0.0f);
            if (siloText) {
                siloText->set_text(base::Format("{0}/{1}", silo->curCapacity, max));
            }
        }
    }
}

// --- Prices and badges ---

void MainSceneBuildingUiInfo::UpdatePrice() {
    const BuildingStateStruct* state = buildingState();
    if (state == nullptr) {
        return;
    }
    for (auto* bar : {workBarNormal.get(), workBarNormal_rv.get()}) {
        if (bar != nullptr) {
            bar->UpdatePrice(Left(state->NormalState));
        }
    }
    const BuildingType type = buildingType();
    const bool freeBuild =
        (type == BuildingType::CleaningCenter || type == BuildingType::RiderHouse) && state->Level < 1;
    for (auto* bar : {upgradeBarNormal.get(), upgradeBarNormal_rv.get()}) {
        if (bar != nullptr) {
            bar->forceFree = freeBuild;
            bar->UpdatePrice(Left(state->UpgradeState));
        }
    }
    ProcessUpgradeTip();
}

void MainSceneBuildingUiInfo::ProcessUpgradeTip() {
    const BuildingStateStruct* state = buildingState();
    const bool can = state != nullptr &&
                     GameBuildingEffectTools::GetBuildingHasEnoughLevelToUpgrade(*state) &&
                     GameBuildingEffectTools::GetBuildingHasEnoughResourcesToUpgrade(*state);
    SetActive(upgradeTipUi, can);
    SetActive(upgradeTipUi_cannotEnter, can);
}

// --- Opening and closing ---

void MainSceneBuildingUiInfo::ShowUiInfo() {
    BuildingStateStruct* state = buildingState();
    if (state == nullptr) {
        return;
    }
    const BuildingType type = buildingType();
    const int typeNumber = static_cast<int>(type);
    if (state->Level == 0) {
        if (GameBuildingEffectTools::BuildIsFixedType(type)) {
            GameUpgradesGLD* upgrades = GameAssetsControl::gameUpgradesGLD();
            const int unlock =
                upgrades != nullptr ? upgrades->GetBulidingUpgradeFirstUnlockLevel(typeNumber) : 0;
            auto record = Record();
            if (record && record->level() < unlock) {
                CommonPopView::Create(
                    studio::MirraLocalization::Format("txt_tip_building_need_player_lv", unlock));
                return;
            }
        } else if (state->UpgradeState.State == Status::Idle) {
            return;
        }
    }
    if (state->NormalState.State == Status::Progress && buildingTag) {
        if (type == BuildingType::FoodMill) {
            studio::MirraAudio::PlayOnTarget(buildingTag->gameObject(), "horse_food_machine_working_loop",
                                             true);
        } else if (type == BuildingType::WaterPump) {
            studio::MirraAudio::PlayOnTarget(buildingTag->gameObject(), "water_loop", true);
        }
    }
    SetActive(activeTipUiParent, false);
    if (state->NormalState.State == Status::Finish || state->UpgradeState.State == Status::Finish ||
        ((type == BuildingType::Truck || type == BuildingType::TrailRiding) && state->IsInWorking())) {
        return;
    }
    SetUpgradeBtnState(state->UpgradeState.State == Status::Progress);
    SetActive(normalUiParent, true);
    if (GameBuildingUIHorseShoesControl* shoes = m_HorseShoesControl.get()) {
        shoes->level = state->Level;
        shoes->SetLevelHorseShoesEnable(true);
    }
    uiShowed = true;
    CheckProgressBar();
    if (IsCooling()) {
        ShowWorkBars(state->NormalState.State == Status::Progress &&
                     state->UpgradeState.State == Status::Idle);
    }
    if (type == BuildingType::Silo && state->Level > 0 && siloSlider) {
        siloSlider->gameObject()->SetActive(true);
    }
    if ((type == BuildingType::FeedingHouse || type == BuildingType::Picnic) && state->Level > 0 && !planList_) {
        if (auto* list = studio::MirraLoad::InstantiateOrCreate<MainScenePlanListView>(
                MainScenePlanListView::kPath, transform(), studio::MirraLoad::TransStayOption::Non)) {
            MainScenePlanListView::Entries entries;
            if (type == BuildingType::FeedingHouse) {
                if (FeedModule* feed = FeedModule::Instance()) {
                    for (const auto& [name, food] : feed->NeedFeedDic()) {
                        entries.emplace_back(name, food.needCount);
                    }
                }
            } else if (PicnicModule* picnic = PicnicModule::Instance()) {
                for (const auto& [name, food] : picnic->NeedFeedDic()) {
                    entries.emplace_back(name, food.needCount);
                }
            }
            list->SetPlan(entries);
            planList_ = engine::Ref<MainScenePlanListView>(list);
        }
    }
    if (type == BuildingType::WaterPump) {
        SetActive(pumpDragUi, true);
        if (enterBtn && enterBtn->transform()->parent() != nullptr) {
            enterBtn->transform()->parent()->gameObject()->SetActive(false);
        }
        if (enterBtn_canotEnter && enterBtn_canotEnter->transform()->parent() != nullptr) {
            enterBtn_canotEnter->transform()->parent()->gameObject()->SetActive(false);
        }
    }
    if ((type == BuildingType::FoodMill || type == BuildingType::Smith) && _ExtraUIObj) {
        TaskData work;
        work.buildingType = type;
        work.activity = static_cast<ActivityType>(state->NormalState.Type);
        SetAnalyticsTask(static_cast<int>(MissionType::CompleteScene),
                         analytics::GameDDNAMissionTools::GetActivityID(work), BuildingTypeName(typeNumber));
        _ExtraUIObj->SetActive(true);
        SetActive(enterBtn, false);
        if (enterBtn_canotEnter && enterBtn_canotEnter->transform()->parent() != nullptr) {
            enterBtn_canotEnter->transform()->parent()->gameObject()->SetActive(false);
        }
        if (GameBuildingUIHorseShoesControl* shoes = m_HorseShoesControl.get()) {
            if (state->IsBusying()) {
                shoes->SetPosition(engine::Vector2(0.0f, 130.0f));
                shoes->transform()->set_localScale(engine::Vector3::one());
            } else {
                shoes->SetPosition(engine::Vector2(-224.0f, 183.0f));
                if (type == BuildingType::FoodMill) {
                    shoes->SetLevelHorseShoesEnable(false);
                }
            }
        }
        if (type == BuildingType::FoodMill && !barInit && upgradeBtn) {
            barInit = true;
            upgradeBtn->transform()->set_localScale(engine::Vector3::one() * 0.7f);
        }
        if (barNeedReset) {
            barNeedReset = false;
            if (ProductionBarControl* bar = productionBar_.get()) {
                bar->Reset();
            }
        }
    }
}

void MainSceneBuildingUiInfo::ClosePlanList() {
    if (MainScenePlanListView* list = planList_.get()) {
        list->transform()->set_localScale(engine::Vector3::zero());
        engine::Object::Destroy(list->gameObject());
    }
    planList_ = {};
}

void MainSceneBuildingUiInfo::HideUiInfo() {
    SetActive(normalUiParent, false);
    _CarStopSignClick = false;
    CheckTipUi();
    uiShowed = false;
    CheckProgressBar();
    if (GameBuildingUIHorseShoesControl* shoes = m_HorseShoesControl.get()) {
        shoes->SetLevelHorseShoesEnable(false);
    }
    const BuildingType type = buildingType();
    if (IsCooling()) {
        ShowWorkBars(false);
    }
    if (type == BuildingType::Silo && siloSlider) {
        siloSlider->gameObject()->SetActive(false);
    }
    if ((type == BuildingType::WaterPump || type == BuildingType::FoodMill || type == BuildingType::Smith) &&
        buildingTag) {
        studio::MirraAudio::StopOnTarget(buildingTag->gameObject());
    }
    if (type == BuildingType::FeedingHouse || type == BuildingType::Picnic) {
        ClosePlanList();
    }
}

void MainSceneBuildingUiInfo::InitUis(bool pUpdateNormalUi, bool pUpdateSiloBar) {
    BuildingStateStruct* state = buildingState();
    if (state == nullptr) {
        return;
    }
    const BuildingType type = buildingType();
    SetActive(upgradeTipUi, false);
    SetActive(upgradeTipUi_cannotEnter, false);
    const bool built = state->Level > 0 && _BuildingMaxLevel >= 2;
    SetActive(enterBtn, built);
    SetActive(upgradeBtn, built);
    SetActive(enterBtn_canotUpgrade, _BuildingMaxLevel == 1 && state->Level == 1);
    SetActive(enterBtn_canotEnter, state->Level == 0);
    SetActive(pumpDragUi, built && type == BuildingType::WaterPump);
    if (IsCooling() && state->NormalState.State == Status::Finish) {
        state->DoMiniGameRecoverNormal();
    }
    if (pUpdateNormalUi) {
        SetActive(normalUiParent, false);
        if (GameBuildingUIHorseShoesControl* shoes = m_HorseShoesControl.get()) {
            shoes->SetLevelHorseShoesEnable(false);
        }
    }
    if (pUpdateSiloBar && siloSlider) {
        siloSlider->gameObject()->SetActive(false);
    }
    CheckProgressBar();
    CheckTipUi();
    if (state->NormalState.State != Status::Idle) {
        const char* icon = nullptr;
        switch (static_cast<ActivityType>(state->NormalState.Type)) {
        case ActivityType::TrainObstacle:
            icon = "icon_train_jump";
            break;
        case ActivityType::TrainRunning:
            icon = "icon_train_run";
            break;
        case ActivityType::TrainRiding:
            icon = "icon_train_ride";
            break;
        default:
            break;
        }
        if (icon != nullptr) {
            SetItemIcon(type, icon, 1.0f);
            if (workFinishIconImage) {
                studio::MirraSprite::SetSprite(workFinishIconImage.get(), icon, true);
            }
        }
    }
    const bool finished =
        state->NormalState.State == Status::Finish && state->UpgradeState.State != Status::Finish;
    SetActive(workFinishUiParent, finished);
    if (!finished) {
        ClosePlanList();
    }
    const bool busyLook = IsCooling() ? state->IsBusying() : state->UpgradeState.State == Status::Progress;
    SetChildActive(enterBtn, 0, !busyLook);
    SetChildActive(enterBtn, 1, busyLook);
    InitProductionUi(type);
    SetUpgradeBtnState(state->UpgradeState.State == Status::Progress);
    ProcessUpgradeTip();
}

void MainSceneBuildingUiInfo::InitProductionUi(BuildingType type) {
    if (_ExtraUIObj ||
        (type != BuildingType::FoodMill && type != BuildingType::Smith && type != BuildingType::WaterPump)) {
        return;
    }
    engine::Transform* handleGroup = pumpDragUi ? pumpDragUi->transform()->parent() : nullptr;
    engine::Transform* holderParent = handleGroup != nullptr ? handleGroup : transform();
    engine::GameObject* extra = nullptr;
    if (type == BuildingType::WaterPump) {
        extra = engine::GameObject::Create("temp");
        extra->transform()->SetParent(holderParent, false);
        extra->transform()->SetAsFirstSibling();
    } else {
        auto* bar = studio::MirraLoad::InstantiateOrCreate<ProductionBarControl>(
            type == BuildingType::FoodMill ? ProductionBarControl::kFodderBarPath
                                           : ProductionBarControl::kSmithBarPath,
            holderParent, studio::MirraLoad::TransStayOption::Non);
        if (bar == nullptr) {
            return;
        }
        productionBar_ = engine::Ref<ProductionBarControl>(bar);
        extra = bar->gameObject();
    }
    _ExtraUIObj = engine::Ref<engine::GameObject>(extra);
    if (const ProduceQueData* queue = manager_ ? manager_->GetQueData(type) : nullptr) {
        ProduceQueUI::Create(*queue, extra->transform());
    } else {
        engine::Debug::LogError(base::Format("MainSceneBuildingUiInfo: building {0} has no production queue",
                                             static_cast<int>(type)));
    }
    if (BuildingQueTipControl* tip = BuildingQueTipControl::AddCompetent(gameObject(), type)) {
        tip->NormalUI = normalUiParent;
    }
    if (handleGroup != nullptr) {
        handleGroup->set_localScale(engine::Vector3::one() * 0.9f);
    }
    if (type == BuildingType::FoodMill && upgradeBtn) {
        engine::Transform* button = upgradeBtn->transform();
        for (int i = 0; i < button->childCount(); ++i) {
            button->GetChild(i)->set_localScale(engine::Vector3::one() * 0.7f);
        }
    }
    if (type != BuildingType::WaterPump) {
        extra->SetActive(false);
    }
}

void MainSceneBuildingUiInfo::ShowWorkBars(bool show) {
    for (auto* bar : {workBarNormal.get(), workBarNormal_rv.get()}) {
        if (bar != nullptr) {
            bar->SetRootActive(show);
        }
    }
}

void MainSceneBuildingUiInfo::ShowUpgradeBars(bool show) {
    for (auto* bar : {upgradeBarNormal.get(), upgradeBarNormal_rv.get()}) {
        if (bar != nullptr) {
            bar->SetRootActive(show);
        }
    }
}

void MainSceneBuildingUiInfo::CheckProgressBar() {
    const BuildingStateStruct* state = buildingState();
    if (state == nullptr) {
        return;
    }
    const BuildingType type = buildingType();
    const bool working = state->NormalState.State == Status::Progress;
    if (type == BuildingType::Truck) {
        bool show = working && _CarStopSignClick;
        if (_CarSend && !_CarIsRun) {
            show = true;
            _CarSend = false;
        }
        ShowWorkBars(show);
    } else if (!IsCooling()) {
        ShowWorkBars(working && uiShowed);
    }
    ShowUpgradeBars(state->UpgradeState.State == Status::Progress && uiShowed);
    auto record = Record();
    if (type == BuildingType::CleaningCenter && state->Level < 1 &&
        state->UpgradeState.State == Status::Progress && uiShowed && record &&
        !record->HasKey(fixWashSpeedTip) && !handTipUi && upgradeBarNormal) {
        analytics::GameDDNATutorialStepData::LunchDDNA(analytics::GameDDNATutorial::Skip_timer_display);
        engine::Transform* bar = upgradeBarNormal->transform();
        const engine::Transform* rush =
            upgradeBarNormal->rushText ? upgradeBarNormal->rushText->transform()->parent() : nullptr;
        const engine::Vector3 at = (rush != nullptr ? rush->localPosition() : engine::Vector3::zero()) +
                                   engine::Vector3(110.0f, 0.0f, 0.0f);
        if (engine::GameObject* hand = studio::MirraLoad::InstantiateOrCreate(
                "HandTipPrefab", bar, studio::MirraLoad::TransStayOption::Non)) {
            hand->transform()->set_localPosition(at);
            handTipUi = engine::Ref<engine::GameObject>(hand);
        }
    }
    UpdateUiTimer();
    if (IsCooling() && state->UpgradeState.State != Status::Idle) {
        ShowWorkBars(false);
    }
}

void MainSceneBuildingUiInfo::CheckTipUi() {
    const BuildingStateStruct* state = buildingState();
    if (state == nullptr) {
        return;
    }
    if (!IsCooling() || state->NormalState.State != Status::Idle ||
        state->UpgradeState.State != Status::Idle) {
        SetActive(activeTipUiParent, false);
        return;
    }
    SetActive(normalUiParent, false);
    if (state->Level == 0) {
        return;
    }
    auto record = Record();
    const UiMissionControl* missions = Missions();
    bool tip = false;
    switch (buildingType()) {
    case BuildingType::FeedingHouse:
        tip = (record && record->horsePower() == 0) || SatisfactionLow();
        break;
    case BuildingType::CleaningCenter:
        tip = (missions != nullptr && missions->haveWashMission) || SatisfactionLow();
        break;
    case BuildingType::Stable:
        tip = (missions != nullptr && missions->haveStableMission) || SatisfactionLow();
        break;
    case BuildingType::Picnic:
        tip = record && record->riderPower() == 0;
        break;
    case BuildingType::GreenHouse:
        tip = true;
        break;
    default:
        break;
    }
    SetActive(activeTipUiParent, tip);
}

void MainSceneBuildingUiInfo::SetUpgradeBtnState(bool pIsUpgrading) {
    const BuildingStateStruct* state = buildingState();
    if (state == nullptr) {
        return;
    }
    if (upgradeBtn && upgradeBtn->transform()->parent() != nullptr &&
        upgradeBtn->transform()->parent()->parent() != nullptr) {
        upgradeBtn->transform()->parent()->parent()->gameObject()->SetActive(!state->IsBusying());
    }
    const bool belowMax = state->Level < _BuildingMaxLevel;
    const bool levelShort = !GameBuildingEffectTools::GetBuildingHasEnoughLevelToUpgrade(*state);
    const bool grey = (pIsUpgrading && belowMax) ||
                      (state->Level >= _BuildingMaxLevel && _BuildingMaxLevel != 1) || levelShort;
    SetChildActive(upgradeBtn, 0, belowMax && !pIsUpgrading);
    SetChildActive(upgradeBtn, 1, grey);
    if (GameBuildingUIHorseShoesControl* shoes = m_HorseShoesControl.get()) {
        shoes->timerShowing = state->IsBusying();
        shoes->UpdateHorseShoesPos();
    }
}

void MainSceneBuildingUiInfo::UpdateWorkUiState(bool isReady) {
    const bool video = enableRvRush && isReady;
    if (workBarNormal_rv) {
        workBarNormal_rv->transform()->set_localScale(video ? engine::Vector3::one()
                                                            : engine::Vector3::zero());
    }
    if (workBarNormal_rvAnim) {
        workBarNormal_rvAnim->set_enabled(video);
    }
    if (workBarNormal) {
        workBarNormal->transform()->set_localScale(video ? engine::Vector3::zero() : engine::Vector3::one());
    }
}

void MainSceneBuildingUiInfo::UpdateUpgradeUiState(bool isReady) {
    const bool video = enableRvRush && isReady;
    if (upgradeBarNormal_rv) {
        upgradeBarNormal_rv->transform()->set_localScale(video ? engine::Vector3::one()
                                                               : engine::Vector3::zero());
    }
    if (upgradeBarNormal_rvAnim) {
        upgradeBarNormal_rvAnim->set_enabled(video);
    }
    if (upgradeBarNormal) {
        upgradeBarNormal->transform()->set_localScale(video ? engine::Vector3::zero()
                                                            : engine::Vector3::one());
    }
}

// --- Icons ---

void MainSceneBuildingUiInfo::SetItemIcon(BuildingType pType, const std::string& pIconPath, float pSize) {
    for (engine::Image* image :
         {workBarNormal ? workBarNormal->barIconImage.get() : nullptr,
          workBarNormal_rv ? workBarNormal_rv->barIconImage.get() : nullptr, tipIconImage.get()}) {
        if (image != nullptr) {
            studio::MirraSprite::SetSprite(image, pIconPath, true);
            image->transform()->set_localScale(engine::Vector3::one() * pSize);
        }
    }
    std::string finishIcon;
    const BuildingStateStruct* state = buildingState();
    const auto activity = static_cast<ActivityType>(state != nullptr ? state->NormalState.Type : 0);
    switch (pType) {
    case BuildingType::Stable:
        finishIcon = GoodsIcon("Horseshoe");
        break;
    case BuildingType::Truck:
        finishIcon = GameBuildingShopItemTools::GetItemIcon(BuildingType::Truck);
        break;
    case BuildingType::WaterPump:
        finishIcon = "UI/icon_water";
        break;
    case BuildingType::FoodMill:
        finishIcon = GoodsIcon(FodderGLDData::GetInstance()->GetConnectFodder(activity));
        break;
    case BuildingType::Smith:
        finishIcon = GoodsIcon(SmithGLDData::GetInstance()->GetConnectFodder(activity));
        break;
    default:
        break;
    }
    if (!finishIcon.empty() && workFinishIconImage) {
        studio::MirraSprite::SetSprite(workFinishIconImage.get(), finishIcon, true);
    }
}

void MainSceneBuildingUiInfo::ChangeMillIcon() {
    const BuildingStateStruct* state = buildingState();
    const std::string goods = state != nullptr ? FodderGLDData::GetInstance()->GetConnectFodder(
                                                     static_cast<ActivityType>(state->NormalState.Type))
                                               : std::string();
    if (!goods.empty()) {
        SetItemIcon(BuildingType::FoodMill, GoodsIcon(goods), 1.0f);
    }
}

void MainSceneBuildingUiInfo::ChangeSmithIcon() {
    const BuildingStateStruct* state = buildingState();
    const std::string goods = state != nullptr ? SmithGLDData::GetInstance()->GetConnectFodder(
                                                     static_cast<ActivityType>(state->NormalState.Type))
                                               : std::string();
    if (!goods.empty()) {
        SetItemIcon(BuildingType::Smith, GoodsIcon(goods), 1.0f);
    }
}

void MainSceneBuildingUiInfo::UpdateMillIcon(BuildingType type, Status curState, Status state) {
    (void)curState;
    (void)state;
    if (type == BuildingType::FoodMill && buildingType() == BuildingType::FoodMill) {
        ChangeMillIcon();
    } else if (type == BuildingType::Smith && buildingType() == BuildingType::Smith) {
        ChangeSmithIcon();
    }
}

// --- Events ---

void MainSceneBuildingUiInfo::OnTapBuildingEvent(MainSceneBuildingTag* pTag) {
    if (!buildingTag) {
        return;
    }
    if (pTag == buildingTag.get() && UpgradeIs(Status::Finish)) {
        CollectUpgrade();
        return;
    }
    if (pTag != buildingTag.get() || uiShowed) {
        isFirstBuild = false;
        HideUiInfo();
        return;
    }
    barNeedReset = true;
    ShowUiInfo();
}

void MainSceneBuildingUiInfo::OnMiniGameOverEvent(BuildingType pBuType, ActivityType pAcType) {
    (void)pAcType;
    if (pBuType != buildingType()) {
        return;
    }
    _CarStopSignClick = false;
    InitUis(true, true);
    SetTipStatus();
}

void MainSceneBuildingUiInfo::OnUpgradeOverEvent(BuildingType pBuType) {
    if (pBuType != buildingType()) {
        return;
    }
    InitUis(true, true);
    SetTipStatus();
}

void MainSceneBuildingUiInfo::OnUpdateUiEvent() {
    SetUpgradeBtnState(UpgradeIs(Status::Progress));
}

void MainSceneBuildingUiInfo::SetTipStatus() {
    const BuildingStateStruct* state = buildingState();
    auto record = Record();
    if (state == nullptr || !record) {
        return;
    }
    const bool news = state->NormalState.State == Status::Finish ||
                      state->UpgradeState.State == Status::Finish ||
                      (IsCooling() && !state->IsBusying() && state->NormalState.State == Status::Idle &&
                       state->UpgradeState.State == Status::Idle);
    const int type = static_cast<int>(buildingType());
    std::vector<int>& tips = record->tipBuildings();
    if (!news || std::find(tips.begin(), tips.end(), type) != tips.end()) {
        return;
    }
    tips.push_back(type);
    record->SaveState();
    MainSceneBuildingTag::tipBuildingEvent().Invoke();
}

int MainSceneBuildingUiInfo::GetScreenView() {
    auto record = Record();
    const MainSceneBuildingTag* tag = buildingTag.get();
    engine::Camera* main = mainCam_.get();
    if (!record || tag == nullptr || main == nullptr || !tag->uiPoint) {
        return 0;
    }
    std::vector<int>& tips = record->tipBuildings();
    auto found = std::find(tips.begin(), tips.end(), static_cast<int>(buildingType()));
    if (found == tips.end()) {
        return 0;
    }
    const engine::Vector3 view = main->WorldToViewportPoint(tag->uiPoint->position());
    if (view.z > 0.0f && view.x >= 0.0f && view.x <= 1.0f && view.y >= 0.0f && view.y <= 1.0f) {
        tips.erase(found);
        record->SaveState();
        return 0;
    }
    const engine::Transform* rig =
        main->transform()->parent() != nullptr ? main->transform()->parent() : main->transform();
    const engine::Vector3 local = rig->InverseTransformPoint(tag->uiPoint->position());
    return local.x > 0.0f ? 1 : -1;
}

} // namespace game

// --- Actions ---

namespace game {

namespace {

constexpr const char* kHandTip = "HandTipPrefab";

analytics::GameDDNAManager* Analytics() {
    return analytics::GameDDNAManager::Instance();
}

} // namespace

void MainSceneBuildingUiInfo::ClickChildBtn(const std::string& pName) {
    if (pName == "enterBtn") {
        RemoveHandTip();
        ProcessEnterScene();
    } else if (pName == "activeBtn") {
        ProcessEnterScene();
    } else if (pName == "upBtn") {
        RemoveHandTip();
        if (BuildingStateStruct* state = buildingState()) {
            ProcessUpgrade(*state);
        }
    } else if (pName == "speedBtn") {
        ProcessSpeedUp();
    } else if (pName == "upFinishBtn") {
        if (UpgradeIs(Status::Finish)) {
            CollectUpgrade();
        }
    } else if (pName == "workFinishBtn") {
        if (WorkIs(Status::Finish)) {
            MiniGameRecover();
        }
    }
}

void MainSceneBuildingUiInfo::OnClickUiBtnEvent(BuildingType pType, const std::string& pName) {
    if (pType == buildingType()) {
        ClickChildBtn(pName);
    }
}

void MainSceneBuildingUiInfo::OnEnterSceneEvent(BuildingType pType) {
    if (pType != buildingType() || !enterBtn || enterBtn->transform()->childCount() == 0) {
        return;
    }
    if (enterBtn->transform()->GetChild(0)->gameObject()->activeInHierarchy()) {
        ProcessEnterScene();
    }
}

void MainSceneBuildingUiInfo::ProcessEnterScene() {
    BuildingStateStruct* state = buildingState();
    BuildingStateManager* manager = manager_.get();
    if (state == nullptr) {
        return;
    }
    const BuildingType type = buildingType();
    const bool idle = state->NormalState.State == Status::Idle && state->UpgradeState.State == Status::Idle;
    ComPopupManager* popups = ComPopupManager::Instance();
    if (type == BuildingType::Silo) {
        if (idle && popups != nullptr &&
            popups->ShowPopupWithBase("SellingPlantsPopup", PrePopHideType::HideAll, nullptr)) {
            SiloView::mainSceneSlier() = siloSlider;
            SiloView::mainSceneText() = siloText;
        }
        return;
    }
    if (type == BuildingType::TrailRiding) {
        if (popups != nullptr) {
            popups->ShowPopupWithBase("SelectPathPopup", PrePopHideType::HideAll, nullptr);
        }
        return;
    }
    if (!idle) {
        return;
    }
    if (type == BuildingType::Truck) {
        engine::Ref<MainSceneBuildingUiInfo> self(this);
        ShowCarSendPopup([self] {
            MainSceneBuildingUiInfo* panel = self.get();
            if (panel == nullptr) {
                return;
            }
            if (BuildingStateManager* m = panel->manager_.get()) {
                m->DoStartMiniGame(ActivityType::Car);
            }
            panel->_CarSend = true;
            if (UiMissionControl* missions = Missions()) {
                missions->CompleteMissionByType(MissionType::SendCar);
            }
        });
        return;
    }
    if (manager != nullptr) {
        if (const BuildingStateStruct* busy = manager->GetRelativeWorkingBuilding(type)) {
            auto* popup = ComPopupManager::ShowPopupOf<ComBuildingBusyPopup>(
                "ComBuildingBusyPopup", PrePopHideType::HideAll, "MainSceneBuildingUiInfo");
            if (popup != nullptr) {
                popup->selfState = *state;
                popup->buildingState = *busy;
                engine::Ref<MainSceneBuildingUiInfo> self(this);
                popup->speedUpEvent.Subscribe([self](bool success) {
                    if (MainSceneBuildingUiInfo* panel = self.get(); panel != nullptr && success) {
                        panel->ProcessEnterScene();
                    }
                });
            }
            return;
        }
    }
    if (type == BuildingType::HorseRing && !SatisfactionAllowsTraining()) {
        return;
    }
    if (const std::string pack = GameBuildingEffectTools::MissingLevelPack(*state); !pack.empty()) {
        engine::Ref<MainSceneBuildingUiInfo> self(this);
        ComAssetsNotReadyPopup::ShowPopup({pack}, [self](bool ready) {
            if (MainSceneBuildingUiInfo* panel = self.get(); panel != nullptr && ready) {
                panel->ProcessEnterScene();
            }
        });
        return;
    }
    auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    studio::MirraSceneID scene = studio::MirraSceneID::Map;
    if (global) {
        auto found = global->buildingSceneDic.find(type);
        scene = found != global->buildingSceneDic.end() ? found->second : studio::MirraSceneID::Map;
    }
    if (scene != studio::MirraSceneID::Training && global) {
        global->curActivityType = scene == studio::MirraSceneID::Dress && buildingTag
                                      ? buildingTag->activityType
                                      : ActivityType::None;
    }
    studio::MirraMainController::EnterScene(scene);
}

void MainSceneBuildingUiInfo::ProcessUpgrade(const BuildingStateStruct& pBuildingData) {
    if (pBuildingData.Level < _BuildingMaxLevel || _BuildingMaxLevel < 2) {
        engine::Ref<MainSceneBuildingUiInfo> self(this);
        GameBuildingEffectTools::UpgradeBuilding(pBuildingData, [self] {
            if (MainSceneBuildingUiInfo* panel = self.get()) {
                panel->UpgradeProcessUI();
            }
        });
        return;
    }
    GamePopupTextsGLD* texts = GameAssetsControl::gamePopupTextsGLD();
    const std::string name = texts != nullptr && texts->isLoaded()
                                 ? texts->GetBuildingNameText(static_cast<int>(buildingType()))
                                 : "";
    CommonPopView::Create(studio::MirraLocalization::Format("txt_tip_silo_is_max", name));
}

void MainSceneBuildingUiInfo::StartBuild(const BuildingStateStruct& pData) {
    if (pData.Type_ == buildingType()) {
        ProcessUpgrade(pData);
    }
}

void MainSceneBuildingUiInfo::OnBuildUpgradeWin(BuildingType pType) {
    if (pType == buildingType()) {
        UpgradeProcessUI();
    }
}

void MainSceneBuildingUiInfo::UpgradeProcessUI() {
    InitUis(false, false);
    const BuildingStateStruct* state = buildingState();
    if (state == nullptr) {
        return;
    }
    if (state->UpgradeState.State != Status::Idle) {
        if (GameBuildingUIHorseShoesControl* shoes = m_HorseShoesControl.get()) {
            shoes->PlayUpgradeAnim(state->Level + 1);
        }
        if (state->Level > 0) {
            SetActive(normalUiParent, true);
            if (buildingType() == BuildingType::Silo && siloSlider) {
                siloSlider->gameObject()->SetActive(true);
            }
        }
    } else {
        HideUiInfo();
    }
    if (state->Level < 1 && !uiShowed) {
        isFirstBuild = true;
        gameObject()->SetActive(true);
        ShowUiInfo();
    }
}

void MainSceneBuildingUiInfo::EnableBuildingCreatePlane(bool pEnable) {
    if (pEnable && (Level() > 0 || !isFirstBuild)) {
        HideUiInfo();
    }
    isFirstBuild = false;
    gameObject()->SetActive(pEnable);
}

void MainSceneBuildingUiInfo::OnUpgrade2Idle(BuildingType pType) {
    if (pType == buildingType()) {
        GetUpgradeBuildingXp();
    }
}

void MainSceneBuildingUiInfo::GetUpgradeBuildingXp() {
    GameUpgradesGLD* upgrades = GameAssetsControl::gameUpgradesGLD();
    const int level = Level();
    const int xp = upgrades != nullptr
                       ? upgrades->GetBuildUpgradeXpReward(static_cast<int>(buildingType()), level - 1)
                       : 0;
    engine::Vector3 from = transform()->position();
    const ScreenViewChecker* checker = buildingTag ? buildingTag->GetComponent<ScreenViewChecker>() : nullptr;
    if (checker != nullptr && checker->CheckVisible(mainCam_.get()) != VisibleStatus::FullyVisible) {
        if (engine::Camera* ui = uiCamera_.get()) {
            from = ui->ViewportToWorldPoint(engine::Vector3(0.5f, 0.5f, ui->nearClipPlane()));
        }
    }
    ComFlyEffectTool::AddEffect("XP", from, xp, 0.0f, false, true);
    auto hold = std::make_shared<studio::MirraTouchHold>(studio::MirraMainController::HoldTouch());
    tween::Tween::DelayedCall(2.0f, [hold] { hold->Release(); });
}

int MainSceneBuildingUiInfo::workRushCostValue() const {
    const BuildingStateStruct* state = buildingState();
    return state != nullptr ? MainSceneBuildingBar::RushPrice(Left(state->NormalState)) : 0;
}

int MainSceneBuildingUiInfo::upgradeRushCostValue() const {
    const BuildingStateStruct* state = buildingState();
    return state != nullptr ? MainSceneBuildingBar::RushPrice(Left(state->UpgradeState)) : 0;
}

void MainSceneBuildingUiInfo::SetAnalyticsTask(int missionType, const std::string& missionId,
                                               const std::string& missionName) {
    TaskData task;
    task.missionType = static_cast<MissionType>(missionType);
    task.buildingType = buildingType();
    if (const BuildingStateStruct* state = buildingState()) {
        task.activity = static_cast<ActivityType>(state->NormalState.Type);
    }
    if (analytics::GameDDNAManager* manager = Analytics()) {
        manager->set_curTask(&task);
    }
    analytics::GameDDNATransactionData::freePlayMissionId() = missionId;
    analytics::GameDDNATransactionData::freePlayMissionName() = missionName;
}

void MainSceneBuildingUiInfo::DDNASpeedUpTransaction(int pDiamonds) {
    analytics::Products spent;
    spent.AddVirtualCurrency("Gem", pDiamonds);
    std::string& button = analytics::GameDDNATransactionData::shopButtonID();
    const std::string previous = button;
    button = "Boost";
    if (analytics::GameDDNAManager* manager = Analytics()) {
        manager->FindRelatedMissionByTask([&spent](const MissionData* mission, const TaskData* task) {
            analytics::GameDDNATransactionData::LunchDDNA(nullptr, &spent, false, mission, task);
        });
    } else {
        analytics::GameDDNATransactionData::LunchDDNA(nullptr, &spent, false);
    }
    analytics::GameDDNATransactionData::shopButtonID() = previous;
}

void MainSceneBuildingUiInfo::ProcessSpeedUp() {
    BuildingStateStruct* state = buildingState();
    BuildingStateManager* manager = manager_.get();
    auto record = Record();
    if (state == nullptr || manager == nullptr || !record) {
        return;
    }
    if (engine::GameObject* hand = handTipUi.get()) {
        engine::Object::Destroy(hand);
        handTipUi = {};
        analytics::GameDDNATutorialStepData::LunchDDNA(analytics::GameDDNATutorial::Skip_timer_clicked);
        record->SetData(fixWashSpeedTip, true);
        record->SaveState();
    }
    const BuildingType type = buildingType();
    const bool upgrading = state->UpgradeState.State == Status::Progress;
    int price = 0;
    if (upgrading) {
        const bool freeBuild =
            (type == BuildingType::CleaningCenter || type == BuildingType::RiderHouse) && state->Level < 1;
        price = freeBuild ? 0 : upgradeRushCostValue();
    } else if (state->NormalState.State == Status::Progress) {
        price = workRushCostValue();
    }
    if (!upgrading && state->NormalState.State != Status::Progress) {
        return; // nothing runs: nothing to rush
    }
    UiDiamondControl* gems = UiDiamondControl::instance();
    if (gems != nullptr ? !gems->CheckHaveEnoughValue(price, false) : record->diamond() < price) {
        return;
    }
    const std::string typeName = BuildingTypeName(static_cast<int>(type));
    const int level = state->Level;
    const auto activity = static_cast<ActivityType>(state->NormalState.Type);
    // The gems and the ended timer (with what its end completes) reach the file together.
    PlayerAction action("rush " + typeName, record);
    manager->TakePartIn(action);
    const bool rushed = action.Commit([&] {
        if (!action.Pay({PayCurrency::Diamond, price})) {
            return false;
        }
        BuildingStateStruct* timer = manager->GetBuildingStateStruct(type);
        if (timer == nullptr) {
            return false;
        }
        (upgrading ? timer->UpgradeState : timer->NormalState).CountDownEndTime = record->nowTime();
        manager->DoCheckBuildingState();
        manager->SaveData();
        return true;
    });
    if (!rushed) {
        return;
    }
    if (upgrading) {
        SetAnalyticsTask(
            static_cast<int>(level < 1 ? MissionType::BuildBuilding : MissionType::UpgradeBuilding),
            analytics::GameDDNAMissionTools::GetBuildDDNAKey(type), typeName);
        DDNASpeedUpTransaction(price);
        for (auto* bar : {upgradeBarNormal.get(), upgradeBarNormal_rv.get()}) {
            if (bar != nullptr) {
                bar->set_isSpeedUp(true);
            }
        }
        // One press rushes one timer: with both running, the work timer keeps its own rush.
        return;
    }
    TaskData work;
    work.buildingType = type;
    work.activity = activity;
    SetAnalyticsTask(static_cast<int>(MissionType::CompleteScene),
                     analytics::GameDDNAMissionTools::GetActivityID(work), typeName);
    DDNASpeedUpTransaction(price);
    if (workBarNormal) {
        workBarNormal->set_isSpeedUp(true);
    }
    if (type == BuildingType::Truck && workBarNormal_rv) {
        workBarNormal_rv->set_isSpeedUp(true);
    }
}

void MainSceneBuildingUiInfo::DoWorkSpeedUp(bool result) {
    BuildingStateStruct* state = buildingState();
    GameGeneralGLD* general = GameAssetsControl::gameGeneralGLD();
    if (!result || state == nullptr || manager_.get() == nullptr || general == nullptr) {
        return;
    }
    state->NormalState.CountDownEndTime =
        base::AfterElapsed(state->NormalState.CountDownEndTime,
                           base::TimeSpan::FromMinutes(-general->GetRvSpeedTimeByBuilding(buildingType())));
    manager_->SaveData();
}

void MainSceneBuildingUiInfo::DoUpgradeSpeedUp(bool result) {
    BuildingStateStruct* state = buildingState();
    GameGeneralGLD* general = GameAssetsControl::gameGeneralGLD();
    if (!result || state == nullptr || manager_.get() == nullptr || general == nullptr) {
        return;
    }
    state->UpgradeState.CountDownEndTime =
        base::AfterElapsed(state->UpgradeState.CountDownEndTime,
                           base::TimeSpan::FromMinutes(-general->GetRvSpeedTimeByBuilding(buildingType())));
    manager_->SaveData();
}

void MainSceneBuildingUiInfo::CollectUpgrade() {
    BuildingStateManager* manager = manager_.get();
    if (manager != nullptr && UpgradeIs(Status::Finish)) {
        // The upgrade's experience (granted by the change to idle) and the collected timer reach
        // the file together.
        PlayerAction action("collect upgrade " + BuildingTypeName(static_cast<int>(buildingType())), Record());
        manager->TakePartIn(action);
        action.Commit([&] {
            manager->DoUpgradeRecover(buildingType());
            return true;
        });
    }
    InitUis(true, true);
}

void MainSceneBuildingUiInfo::MiniGameRecover() {
    BuildingStateStruct* state = buildingState();
    BuildingStateManager* manager = manager_.get();
    if (state == nullptr || manager == nullptr || state->NormalState.State != Status::Finish) {
        return;
    }
    TaskData work;
    work.buildingType = buildingType();
    work.activity = static_cast<ActivityType>(state->NormalState.Type);
    SetAnalyticsTask(static_cast<int>(MissionType::CompleteScene),
                     analytics::GameDDNAMissionTools::GetActivityID(work),
                     BuildingTypeName(static_cast<int>(buildingType())));
    // The rewards and the collected timer reach the file together: a stop between them would pay
    // the same work again at the next start.
    PlayerAction action("collect " + BuildingTypeName(static_cast<int>(buildingType())), Record());
    manager->TakePartIn(action);
    const bool collected = action.Commit([&] {
        if (!ProcessReward()) {
            return false;
        }
        manager->DoMiniGameRecover(buildingType(), buildingTag ? buildingTag->activityType : ActivityType::None);
        return true;
    });
    if (collected && buildingType() == BuildingType::Truck) {
        if (ComGiftRewardPopup* box =
                ComGiftRewardPopup::ShowGiftBox(GiftType::Truck, true, PrePopHideType::HideGrayBg)) {
            box->showGrayBg = true;
        }
    }
    InitUis(true, true);
}

bool MainSceneBuildingUiInfo::ProcessReward() {
    const BuildingStateStruct* state = buildingState();
    if (state == nullptr) {
        return true;
    }
    const auto activity = static_cast<ActivityType>(state->NormalState.Type);
    int skill = 20;
    int xp = 20;
    if (auto row = TrainingRequirement::GetInstance()->GetRequirementData(activity)) {
        skill = row->SkillReward;
        xp = row->XpReward;
    }
    std::string second;
    switch (buildingType()) {
    case BuildingType::FeedingHouse:
    case BuildingType::CleaningCenter:
    case BuildingType::Stable:
        second = "Energy";
        break;
    case BuildingType::HorseRing:
        second = activity == ActivityType::TrainRunning    ? "StaminaXp"
                 : activity == ActivityType::TrainObstacle ? "JumpXp"
                                                           : std::string();
        break;
    case BuildingType::RidingCenter:
        second = "SpeedXp";
        break;
    case BuildingType::Truck:
        if (auto record = Record()) {
            record->set_truckTimes(record->truckTimes() + 1);
        }
        return true; // its gift box opens once the run is stored
    default:
        return true;
    }
    if (second.empty()) {
        return true;
    }
    engine::Vector3 centre = transform()->position();
    if (engine::Camera* ui = uiCamera_.get()) {
        centre = ui->ViewportToWorldPoint(engine::Vector3(0.5f, 0.5f, ui->nearClipPlane()));
    }
    const bool hideSkillBar = second != "Energy";
    ComFlyEffectTool::AddEffect("XP", centre + engine::Vector3(-100.0f, 0.0f, 0.0f), xp, 0.0f, false, true);
    ComFlyEffectTool::AddEffect(second, centre + engine::Vector3(100.0f, 0.0f, 0.0f), skill, 1.0f,
                                hideSkillBar, true);
    return true;
}

void MainSceneBuildingUiInfo::ShowCarSendPopup(std::function<void()> pAction) {
    SetAnalyticsTask(static_cast<int>(MissionType::SendCar),
                     analytics::GameDDNAMissionTools::GetBuildDDNAKey(BuildingType::Truck),
                     BuildingTypeName(static_cast<int>(BuildingType::Truck)));
    auto* popup = ComPopupManager::ShowPopupOf<GameCarSendPopup>(
        GameCarSendPopup::kPath, PrePopHideType::HideAll, "MainSceneBuildingUiInfo");
    if (popup == nullptr) {
        return;
    }
    popup->OnSendColose.Subscribe([action = std::move(pAction)](bool sent) {
        if (sent && action) {
            action();
        }
    });
}

void MainSceneBuildingUiInfo::OnCarStopSignClick() {
    if (buildingType() != BuildingType::Truck) {
        if (uiShowed) {
            HideUiInfo();
        }
        return;
    }
    _CarStopSignClick = !_CarStopSignClick;
    CheckProgressBar();
}

void MainSceneBuildingUiInfo::OnCarAnimStateChange(bool pState) {
    _CarStopSignClick = false;
    if (!pState) {
        _CarIsRun = false;
        for (int i = 0; i < transform()->childCount(); ++i) {
            transform()->GetChild(i)->gameObject()->SetActive(true);
        }
        InitUis(true, true);
        return;
    }
    _CarIsRun = true;
    if (!animatorsFound_) {
        animatorsFound_ = true;
        for (engine::Animator* animator : gameObject()->GetComponentsInChildren<engine::Animator>(true)) {
            _UIAnimators.emplace_back(animator);
        }
    }
    for (int i = 0; i < transform()->childCount(); ++i) {
        transform()->GetChild(i)->gameObject()->SetActive(false);
    }
    for (const auto& animator : _UIAnimators) {
        if (animator) {
            animator->transform()->set_localScale(engine::Vector3::zero());
        }
    }
}

bool MainSceneBuildingUiInfo::HandShows() const {
    return upgradeTip.get() != nullptr;
}

void MainSceneBuildingUiInfo::ShowHand(engine::Transform* parent, engine::Vector3 localPosition,
                                       engine::GameObject* holder) {
    (void)holder;
    engine::GameObject* hand =
        studio::MirraLoad::InstantiateOrCreate(kHandTip, parent, studio::MirraLoad::TransStayOption::Non);
    if (hand != nullptr) {
        hand->transform()->set_localPosition(localPosition);
        upgradeTip = engine::Ref<engine::GameObject>(hand);
    }
}

void MainSceneBuildingUiInfo::RemoveHandTip() {
    if (engine::GameObject* hand = upgradeTip.get()) {
        engine::Object::Destroy(hand);
    }
    upgradeTip = {};
}

void MainSceneBuildingUiInfo::OnShowTipEvent(BuildingType pType, const MissionData* pData) {
    if (pType != buildingType() || HandShows()) {
        return;
    }
    if (pType == BuildingType::Truck) {
        const BuildingStateStruct* state = buildingState();
        if (state != nullptr && !state->IsBusying()) {
            ShowHand(transform(), engine::Vector3(0.0f, -35.0f, 0.0f), nullptr);
        }
        return;
    }
    if (pData == nullptr) {
        return;
    }
    const engine::Ref<engine::GameObject>* target = pData->id == "N14"  ? &upgradeBtn
                                                    : pData->id == "N4" ? &enterBtn_canotUpgrade
                                                                        : nullptr;
    if (target != nullptr && *target) {
        engine::Transform* button = (*target)->transform();
        ShowHand(button->parent(), button->localPosition() + engine::Vector3(35.0f, 0.0f, 0.0f), nullptr);
    }
}

} // namespace game
