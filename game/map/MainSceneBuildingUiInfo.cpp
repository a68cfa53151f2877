#include "game/map/MainSceneBuildingUiInfo.h"

#include "game/care/FeedModule.h"
#include "game/core/GameActivitiesGLD.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGeneralGLD.h"
#include "game/core/GameGoodsConfig.h"
#include "game/core/GameGoodsDefine.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameUpgradesGLD.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/BuildingTypeExtensions.h"
#include "game/map/FodderGLDData.h"
#include "game/map/GameBuildingEffectDefine.h"
#include "game/map/GameBuildingEffectTools.h"
#include "game/map/GameBuildingShopItemTools.h"
#include "game/map/GameBuildingUIHorseShoesControl.h"
#include "game/map/MainSceneBuildingBar.h"
#include "game/map/MainSceneBuildingTag.h"
#include "game/map/MainScenePlanListView.h"
#include "game/map/SiloModule.h"
#include "game/map/SmithGLDData.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/ui/CommonPopView.h"
#include "runtime/base/Format.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Slider.h"
#include "runtime/engine/ui/Text.h"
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
    return false;
}

UiMissionControl* Missions() {
    return engine::Object::FindObjectOfType<UiMissionControl>();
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
    if (!enableRvRush) {
        UpdateWorkUiState(false);
        UpdateUpgradeUiState(false);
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
    stopSignToken_ = GameBuildingEffectDefine::OnCarStopSignClikc().Subscribe([this] {
        if (buildingType() == BuildingType::Truck) {
            _CarStopSignClick = !_CarStopSignClick;
            CheckProgressBar();
        }
    });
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
    if (type == BuildingType::FeedingHouse && state->Level > 0 && !planList_) {
        if (auto* list = studio::MirraLoad::InstantiateOrCreate<MainScenePlanListView>(
                MainScenePlanListView::kPath, transform(), studio::MirraLoad::TransStayOption::Non)) {
            MainScenePlanListView::Entries entries;
            if (FeedModule* feed = FeedModule::Instance()) {
                for (const auto& [name, food] : feed->NeedFeedDic()) {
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
    SetUpgradeBtnState(state->UpgradeState.State == Status::Progress);
    ProcessUpgradeTip();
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
        if (BuildingStateManager* manager = manager_.get()) {
            manager->DoUpgradeRecover(buildingType());
        }
        InitUis(true, true);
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
