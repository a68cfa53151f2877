/*
 * Connects one building's panel to the game and keeps it current. Start runs SetUp once, which
 * caches the manager, the cameras and the level limit, dresses the panel for its building type and
 * attaches the listeners. From then on Update places the panel and feeds its timer bars, while the
 * event handlers filter broadcasts by building tag or type before they touch anything. The
 * building's record stays with the manager and is looked up for each use. Listeners attach in two
 * independent halves, because those that need the manager or the building type can only be
 * attached after set-up.
 */
#include "game/map/MainSceneBuildingUiInfo.h"

#include "game/core/analytics/GameDDNAMissionTools.h"
#include "game/core/GameActivitiesGLD.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGeneralGLD.h"
#include "game/core/GameGoodsDefine.h"
#include "game/core/GameUpgradesGLD.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/BuildingTypeExtensions.h"
#include "game/map/GameBuildingEffectDefine.h"
#include "game/map/GameBuildingShopDefine.h"
#include "game/map/GameBuildingUIHorseShoesControl.h"
#include "game/map/GameTruckRvButton.h"
#include "game/map/MainSceneBuildingBar.h"
#include "game/map/MainSceneBuildingTag.h"
#include "game/map/MainSceneBuildingUiInfoShared.h"
#include "game/core/SiloModule.h"
#include "game/core/MissionData.h"
#include "game/progress/missions/UiMissionControl.h"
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
#include "studio/core/data/MirraSignals.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/ui/MirraUINormalButton.h"
#include "studio/ui/MirraUISignals.h"
#include "studio/core/util/MirraLoad.h"

HF_REGISTER_COMPONENT(game::MainSceneBuildingUiInfo)

namespace game {

namespace {

using Status = BuildingState::Status;
using building_ui_info::Record;
using building_ui_info::Left;
using building_ui_info::GoodsIcon;
using building_ui_info::Missions;

} // namespace

// The record is looked up again on each call and is null without a manager, so every caller checks
// it. The pointer leads into the manager's own data: a write through it changes the building's
// real state.
BuildingStateStruct* MainSceneBuildingUiInfo::buildingState() const {
    BuildingStateManager* manager = manager_.get();
    return manager != nullptr ? manager->GetBuildingStateStruct(buildingType()) : nullptr;
}

// Gives None while no tag is assigned, so the type filters of the event handlers can run before
// the panel has its building.
BuildingType MainSceneBuildingUiInfo::buildingType() const {
    const MainSceneBuildingTag* tag = buildingTag.get();
    return tag != nullptr ? tag->buildingType : BuildingType::None;
}

bool MainSceneBuildingUiInfo::IsCooling() const {
    return BuildingTypeExtensions::IsCoolingType(buildingType());
}

// False also when there is no record, so a false answer does not prove that the work is in some
// other status.
bool MainSceneBuildingUiInfo::WorkIs(Status s) const {
    const BuildingStateStruct* state = buildingState();
    return state != nullptr && state->NormalState.State == s;
}

bool MainSceneBuildingUiInfo::UpgradeIs(Status s) const {
    const BuildingStateStruct* state = buildingState();
    return state != nullptr && state->UpgradeState.State == s;
}

// A missing record and an unbuilt building both give 0; callers treat any level below 1 as not yet
// built.
int MainSceneBuildingUiInfo::Level() const {
    const BuildingStateStruct* state = buildingState();
    return state != nullptr ? state->Level : 0;
}

// --- Set-up ---

void MainSceneBuildingUiInfo::Start() {
    fw::GameView::Start();
    SetUp();
}

// Runs its body once. Without a tag it returns before the flag is set, so the panel stays inert
// (Update skips it) and a later call can still do the work.
void MainSceneBuildingUiInfo::SetUp() {
    if (setUp_ || !buildingTag) {
        return;
    }
    // Set before the rest because Subscribe, near the end, reaches SubscribeToBuilding, which
    // refuses to attach anything while this flag is false.
    setUp_ = true;
    const BuildingType type = buildingType();
    const int typeNumber = static_cast<int>(type);
    if (GameUpgradesGLD* upgrades = GameAssetsControl::gameUpgradesGLD();
        upgrades != nullptr && upgrades->isLoaded()) {
        // Both limits stay 0 when the table is not loaded. ProcessUpgrade lets an upgrade through
        // when the maximum is below 2, so a missing table does not lock the building.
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
    // A skip time of 0, which is also the value left when the general table is not loaded, means
    // that no video buttons are made for this building.
    enableRvRush = rvSkipTime > 0;

    BuildingStateStruct* state = buildingState();
    // The four bars get a copy of the record made now, or nullopt without one. Later changes to
    // the record do not show in that copy; the remaining time reaches the bars through
    // UpdateUiTimer.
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
    // Defaults come first and the switch below overrides them: the four care buildings hide this
    // marker again, and Silo and Smith replace the 105 with 165 and 183.
    SetShown(topOkUi, true);
    _HorseShoeRootY = 105.0f;

    switch (type) {
    case BuildingType::FeedingHouse:
        SetShown(topOkUi, false);
        break;
    case BuildingType::CleaningCenter:
        SetShown(topOkUi, false);
        SetItemIcon(type, "icon_brush", 1.0f);
        break;
    case BuildingType::Stable:
        SetShown(topOkUi, false);
        SetItemIcon(type, GoodsIcon("Horseshoe"), 1.0f);
        break;
    case BuildingType::Picnic:
        SetShown(topOkUi, false);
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
    // Has to follow the switch, since the height handed over here is the one the building type may
    // just have changed.
    if (GameBuildingUIHorseShoesControl* shoes = m_HorseShoesControl.get()) {
        shoes->rootY = _HorseShoeRootY;
        shoes->maxLevel = _BuildingMaxLevel;
    }
    UpdatePrice();
    InitUis(true, true);
    // The general listeners may already be attached from AddListeners. In that case this call adds
    // only the building's own, which were held back until now.
    Subscribe();
    // With video rushes the buttons' ready events drive the bars' state. Without them no such
    // event will come, so both bars are told once that no video is ready.
    if (enableRvRush) {
        AddRvSkipButton(workBarNormal_rv.get(), false);
        AddRvSkipButton(upgradeBarNormal_rv.get(), true);
    } else {
        UpdateWorkUiState(false);
        UpdateUpgradeUiState(false);
    }
}

// Makes the video button under the given bar and routes its result and ready events to the work or
// the upgrade handlers. The handlers hold a plain pointer to this panel and no token is kept, so
// the button must not outlive the panel.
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
    // The name is put together once, from the state at this moment: an upgrade button made at
    // level 0 ends in "_Rv_Build", one made at level 3 in "_Rv_Upgrade". A work button takes the
    // name of the current activity instead.
    const std::string timerName = upgrade ? std::string(state->Level < 1 ? "Build" : "Upgrade")
                                          : game::GameDDNAMissionTools::ActivityName(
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
    // Stands before the subscribed_ check on purpose. On the second call, from SetUp, that check
    // returns, and the building's listeners would otherwise never be attached.
    SubscribeToBuilding();
    if (subscribed_) {
        return;
    }
    subscribed_ = true;
    priceListener_ = studio::MirraSignals::updatePriceSignal().AddListener([this] { UpdatePrice(); });
    currencyListener_ = studio::MirraSignals::updateCurrencySignal().AddListener([this] { UpdatePrice(); });
    goodsListener_ = GameGoodsDefine::GoodsNumberChangeEvent().AddListener([this] { ProcessUpgradeTip(); });
    // The shared pointer is kept so that Unsubscribe removes the listener from the same signal
    // object, without asking the root for it again.
    buttonClickSignal_ = studio::MirraRoot::TryGetInstance<studio::MirraUIButtonClickSignal>();
    if (buttonClickSignal_) {
        buttonClickListener_ = buttonClickSignal_->AddListener(
            [this](studio::MirraUINormalButton* const& button) { OnUIButtonClick(button); });
    }
    tapToken_ = MainSceneBuildingTag::tapBuildingEvent().Subscribe(
        [this](MainSceneBuildingTag* tag) { OnTapBuildingEvent(tag); });
    stopSignToken_ =
        GameBuildingEffectDefine::OnCarStopSignClikc().Subscribe([this] { OnCarStopSignClick(); });
    // Unsubscribe hands every token in this list to enterSceneEvent, so only tokens of that event
    // belong in it.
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
}

// The listeners that need the panel's building (its manager's signals, the truck's car) wait until the
// panel is set up at its building; the panel's first listeners come earlier, with its injection.
void MainSceneBuildingUiInfo::SubscribeToBuilding() {
    if (buildingSubscribed_ || !setUp_) {
        return;
    }
    buildingSubscribed_ = true;
    if (BuildingStateManager* manager = manager_.get()) {
        miniGameListener_ = manager->MiniGameCompleteSignal.AddListener(
            [this](BuildingType b, ActivityType a) { OnMiniGameOverEvent(b, a); });
        upgradeListener_ =
            manager->UpgradeCompleteSignal.AddListener([this](BuildingType b) { OnUpgradeOverEvent(b); });
        stateListener_ = manager->BuildingMiniGameStateChageSignal.AddListener(
            [this](BuildingType b, Status from, Status to) { UpdateMillIcon(b, from, to); });
    }
    if (buildingType() == BuildingType::Truck) {
        carAnimToken_ = GameBuildingEffectDefine::OnCarAnimStateChange().Subscribe(
            [this](bool running) { OnCarAnimStateChange(running); });
    }
}

// Each half is guarded by its own flag, cleared on entry. Calling this from RemoveListeners and
// again from OnDestroy is therefore harmless, and a later Subscribe can attach everything anew.
void MainSceneBuildingUiInfo::Unsubscribe() {
    if (buildingSubscribed_) {
        buildingSubscribed_ = false;
        // The three signals are members of the manager, so if it has gone first there is nothing
        // left to detach from.
        if (BuildingStateManager* manager = manager_.get()) {
            manager->MiniGameCompleteSignal.RemoveListener(miniGameListener_);
            manager->UpgradeCompleteSignal.RemoveListener(upgradeListener_);
            manager->BuildingMiniGameStateChageSignal.RemoveListener(stateListener_);
        }
        GameBuildingEffectDefine::OnCarAnimStateChange().Unsubscribe(carAnimToken_);
    }
    if (!subscribed_) {
        return;
    }
    subscribed_ = false;
    studio::MirraSignals::updatePriceSignal().RemoveListener(priceListener_);
    studio::MirraSignals::updateCurrencySignal().RemoveListener(currencyListener_);
    GameGoodsDefine::GoodsNumberChangeEvent().RemoveListener(goodsListener_);
    if (buttonClickSignal_ && buttonClickListener_ != 0) {
        buttonClickSignal_->RemoveListener(buttonClickListener_);
    }
    buttonClickListener_ = 0;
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
}

// The signal reports clicks of buttons outside this panel too. One counts here only if it is
// identified by key rather than by ID, the panel is active, and the button sits below this panel
// in the hierarchy.
void MainSceneBuildingUiInfo::OnUIButtonClick(studio::MirraUINormalButton* button) {
    if (button != nullptr && !button->UseButtonID() && gameObject()->activeInHierarchy() &&
        button->transform()->IsChildOf(transform())) {
        ClickChildBtn(button->ButtonKey());
    }
}

void MainSceneBuildingUiInfo::AddListeners() {
    Subscribe();
}
void MainSceneBuildingUiInfo::RemoveListeners() {
    Unsubscribe();
}

void MainSceneBuildingUiInfo::OnDestroy() {
    // The handlers capture this panel, so they must be detached before it goes; a later signal
    // would otherwise call into a destroyed object.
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
    // Read before z is overwritten with the UI camera's near plane. An anchor behind the map
    // camera still yields a screen position, so its panel is moved to z -100 instead of the usual
    // 0.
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
    // A bar counts as showing only when its root is active through all its parents and its
    // animator is present and enabled.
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
    // The field starts at -1, so the first frame always differs and sets the text's height. After
    // that the text moves only when a video bar appears or goes: to 50 with one, 5 without, while
    // the silo stays at 5.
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
    // Work and upgrade are tested separately because both timers can run at once. Each feeds its
    // normal and its video bar, with a total length of 0 if its table is not loaded.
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
    // A closed wash or stable panel compares its tip with the mission flag each frame and calls
    // CheckTipUi only where the two disagree, such as a mission that has begun while the tip is
    // still hidden.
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
    // A slider scaled down to 0.1 or less is not refreshed.
    if (type == BuildingType::Silo && siloSlider && siloSlider->transform()->localScale().x > 0.1f) {
        auto silo = studio::MirraRoot::TryGetInstance<SiloModule>();
        if (silo) {
            const int max = silo->GetMaxCapacity();
            // With 30 of 120 stored the slider gets 0.25 and the text reads "30/120". A capacity
            // of 0 gives 0 instead of a division by zero.
            siloSlider->set_value(max > 0 ? static_cast<float>(silo->curCapacity) / max : 0.0f);
            if (siloText) {
                siloText->set_text(base::Format("{0}/{1}", silo->curCapacity, max));
            }
        }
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
    // Set before ShowUiInfo, so the flag is already up while the panel opens.
    barNeedReset = true;
    ShowUiInfo();
}

// The manager's signal reaches every building's panel, hence the type check. The stop sign click
// belonged to the finished run and is cleared before the panel is redrawn and the building is
// listed as news.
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

} // namespace game
