#include "game/training/FreeRideSceneManager.h"

#include "framework/kernel/boot/BuildSettings.h"
#include "game/core/ActivityType.h"
#include "game/core/GameGoodsData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/progress/missions/MissionType.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/progress/rewards/ComGiftRewardPopup.h"
#include "game/progress/rewards/ComGiftRewardTool.h"
#include "game/training/FreeRideGLDData.h"
#include "game/training/FreeRideUIControl.h"
#include "game/training/PackManager.h"
#include "game/training/PickGoddsItem.h"
#include "game/training/TerrainManager.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/input/Input.h"
#include "runtime/engine/routines/YieldValue.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/localization/MirraLocalization.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

HF_REGISTER_COMPONENT(game::FreeRideSceneManager)

namespace game {

namespace {

constexpr float kAccelerationSeconds = 1.0f;
const engine::Vector3 kDialogHigh{55.0f, 15.0f, 0.0f};
const engine::Vector3 kDialogLow{-38.0f, 31.0f, 0.0f};

} // namespace

std::shared_ptr<GameRecordStateModel> FreeRideSceneManager::Record() {
    return recordStateModel ? recordStateModel : studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
}

void FreeRideSceneManager::initScene() {
    GameGenericSceneBase::initScene();
    _mission.BeginContext(GlobalData().get());
    auto record = Record();
    const int level = record ? record->level() : 1;
    const auto& trails = FreeRideGLDData::Instance().TrackDataList;
    const TrailElement* row = trails.empty() ? nullptr : trails.front().GetTrailData(level);
    if (row == nullptr) {
        // Without a row there is nothing to ride; the player goes back to the map untouched.
        engine::Debug::LogError("FreeRideSceneManager: the first trail has no rows; no ride");
        return;
    }
    _curTrailElement = *row;
    if (!moveRoot) {
        engine::GameObject* rider = engine::GameObject::Create("FreeRidePlayer", transform());
        moveRoot = engine::Ref<engine::Transform>(rider->transform());
        R_Hand = engine::Ref<engine::Transform>(engine::GameObject::Create("Bip001 R Hand", rider->transform())->transform());
        R_Hand->set_localPosition({0.3f, 1.5f, 0.0f});
    }
    if (!_terrainManager) {
        _terrainManager = engine::Ref<TerrainManager>(
            engine::GameObject::Create("TerrainManager", transform())->AddComponent<TerrainManager>());
    }
    _terrainManager->SetTrailElement(*_curTrailElement, kFullSpeed);
    _terrainManager->Init();
    BindBag();
    rideReady = true;
}

void FreeRideSceneManager::BindBag() {
    if (bagBound) {
        return;
    }
    PackManager* pack = packManager.get();
    if (pack == nullptr) {
        if (auto bound = studio::MirraRoot::TryGetInstance<PackManager>()) {
            pack = bound.get();
            packManager = engine::Ref<PackManager>(pack);
        }
    }
    if (pack == nullptr) {
        engine::Debug::LogError("FreeRideSceneManager: no saddle bag in the scene");
        return;
    }
    bagBound = true;
    bagFullId = pack->OnBagIsFull.AddListener([this] { OnBagFull(); });
    reduceId = pack->ReduceCollection.AddListener([this](const PackManager::Stack& s) { OnReduceCollection(s); });
    upgradeId = pack->OnBagUpgrade.AddListener([this] {
        if (PackManager* p = packManager.get()) {
            engine::Debug::Log(fmt::format("FreeRideSceneManager: the horse carries bag_{:03}", p->BagLevel + 1));
        }
    });
}

void FreeRideSceneManager::initUI() {
    GameGenericSceneBase::initUI();
    if (!_uiControl) {
        _uiControl = engine::Ref<FreeRideUIControl>(
            engine::GameObject::Create("FreeRideUI", transform())->AddComponent<FreeRideUIControl>());
    }
    auto record = Record();
    _needGuide = !(record && record->GetBool(kGuideKey));
    if (!_needGuide) {
        viewAngle = 53.1f;
        return;
    }
    _uiControl->HideAllUI();
    _curGuideProgress = GuideProgress::None;
    if (_terrainManager) {
        PickGoddsItem* guide = _terrainManager->CreateGuideGoods();
        _guideItem = engine::Ref<PickGoddsItem>(guide);
        guide->gameObject()->SetActive(false);
    }
}

void FreeRideSceneManager::OnLoadingFinished() {
    GameGenericSceneBase::OnLoadingFinished();
    if (!rideReady) {
        studio::MirraMainController::EnterScene(studio::MirraSceneID::Map);
        return;
    }
    if (_needGuide) {
        StartCoroutine(GuideRoutine(), "FreeRideGuide");
    } else {
        StartCoroutine(EntryCamera(), "FreeRideEntryCamera");
    }
}

void FreeRideSceneManager::EnableTouch(bool enable) {
    if (studio::MirraMainController* main = studio::MirraMainController::Instance()) {
        main->set_TouchEnable(enable);
    }
}

engine::Routine FreeRideSceneManager::EntryCamera() {
    EnableTouch(false);
    co_yield engine::WaitForSeconds{4.0f};
    viewAngle = 0.0f;
    EnableTouch(true);
}

// --- Input ---

void FreeRideSceneManager::OnTap(PickGoddsItem* hitGoods, bool onUI) {
    _clickTarget = ClickTarget::None;
    if (auto once = std::exchange(OnTapOnce, nullptr)) {
        once();
    }
    if (_needGuide && !GuideAt(GuideProgress::BeforeUpSwipe) && !GuideAt(GuideProgress::GuidePick) &&
        !GuideAt(GuideProgress::GuideContinue)) {
        return;
    }
    if (onUI) {
        _clickTarget = ClickTarget::UI;
        return;
    }
    if (hitGoods != nullptr) {
        _clickTarget = ClickTarget::Goods;
        hitGoods->FlyToTarget(R_Hand.get());
    }
}

void FreeRideSceneManager::OnDragStart(bool onUI, bool onRole) {
    if (isGameOver || (_uiControl && _uiControl->BagShowing())) {
        return;
    }
    _clickTarget = onUI ? ClickTarget::UI : ClickTarget::None;
    if (onRole) {
        _clickTarget = ClickTarget::Role;
    }
    if (auto once = std::exchange(OnDragStartOnce, nullptr)) {
        once();
    }
}

void FreeRideSceneManager::OnDragMove(engine::Vector2 movement) {
    if (isGameOver || (_uiControl && _uiControl->BagShowing())) {
        return;
    }
    _deltaDir = {movement.x, movement.y, 0.0f};
    const float length = std::sqrt(movement.x * movement.x + movement.y * movement.y);
    const float cosUp = length > 0.0f ? movement.y / length : 0.0f;
    if (std::fabs(cosUp) < 0.7f) {
        _deltaDir.y = 0.0f;
    } else {
        _deltaDir.x = 0.0f;
    }
}

void FreeRideSceneManager::OnDragEnd(engine::Vector2 totalMovement) {
    if (isGameOver || (_uiControl && _uiControl->BagShowing())) {
        return;
    }
    _deltaDir = engine::Vector3::zero();
    engine::Debug::Log(fmt::format("FreeRideSceneManager: drag of ({}, {})", totalMovement.x, totalMovement.y));
    if (OnDragOver) {
        OnDragOver(totalMovement);
    }
}

void FreeRideSceneManager::OnButtonClickWithButtonName(const std::string& buttonName) {
    if (buttonName == "bagbutton") {
        if (_uiControl) {
            _uiControl->OnBagClick();
        }
        AddSpeedPercent(-1.0f);
        return;
    }
    GameGenericSceneBase::OnButtonClickWithButtonName(buttonName);
}

void FreeRideSceneManager::OnBackButtonClick() {
    if (engine::GameObject* pause = _pauseButton.get(); pause != nullptr && pause->activeSelf()) {
        GameGenericSceneBase::OnBackButtonClick();
        return;
    }
    if (auto once = std::exchange(OnTapOnce, nullptr)) {
        once();
    }
}

// --- Riding ---

void FreeRideSceneManager::AddSpeedPercent(float delta) {
    SpeedPercent = std::clamp(SpeedPercent + delta, 0.0f, 1.0f);
    targetSpeed = SpeedPercent * kFullSpeed;
    if (targetSpeed > 0.0f && targetSpeed <= kWalkSpeed) {
        targetSpeed = kWalkSpeed;
    }
    if (_uiControl) {
        _uiControl->SetSpeedProgress(SpeedPercent);
    }
}

void FreeRideSceneManager::FixedUpdate() {
    if (!rideReady) {
        return;
    }
    const float step = engine::Time::deltaTime();
    if (currentSpeed < targetSpeed) {
        currentSpeed = std::min(targetSpeed, currentSpeed + kFullSpeed / kAccelerationSeconds * step);
    } else {
        currentSpeed += (targetSpeed - currentSpeed) * std::min(1.0f, 2.0f * step);
        if (currentSpeed < 0.01f && targetSpeed <= 0.0f) {
            currentSpeed = 0.0f;
        }
    }
    if (_clickTarget == ClickTarget::None || _clickTarget == ClickTarget::Role) {
        if (!_needGuide || _curGuideProgress == GuideProgress::GuideLeftSwipe) {
            _rotateSpeed += (0.5f * _deltaDir.x - _rotateSpeed) * std::min(1.0f, step * 10.0f);
            viewAngle += 0.3f * _rotateSpeed;
        }
        if (_clickTarget == ClickTarget::Role && (!_needGuide || _curGuideProgress == GuideProgress::GuideUpSwipe)) {
            AddSpeedPercent(_deltaDir.y / 450.0f);
        }
    }
    if (isGameOver) {
        return;
    }
    rideDistance += currentSpeed * step;
    if (engine::Transform* root = moveRoot.get()) {
        root->set_position({0.0f, 0.0f, rideDistance});
    }
    if (_terrainManager && rideDistance >= _terrainManager->TotalDistacne) {
        DoGameOver();
    }
}

void FreeRideSceneManager::Update() {
    if (fw::BuildSettings::IsDevelopmentBuild() && engine::Input::GetKeyDown(engine::KeyCode::T)) {
        PlayPose(1);
    }
    if (_needGuide || SpeedPercent > 0.0f || interval <= 0.0f || isGameOver) {
        return;
    }
    interval -= engine::Time::deltaTime();
    if (interval <= 0.0f) {
        PlayPose(0);
        interval = static_cast<float>(engine::Random::Range(10, 15));
    }
}

void FreeRideSceneManager::PlayPose(int index) {
    ++posesPlayed;
    engine::Debug::Log(fmt::format("FreeRideSceneManager: pose {}", index));
}

// --- Bag ---

void FreeRideSceneManager::OnBagFull() {
    auto record = Record();
    if (!record || record->GetBool(kBagFullGuideKey)) {
        return;
    }
    record->SetData(kBagFullGuideKey, true);
    record->SaveState();
    if (_uiControl) {
        _uiControl->ShowBag();
        _uiControl->ShowTip(studio::MirraLocalization::Get("txt_freeride_bag_full"));
    }
    AddSpeedPercent(-1.0f);
    _deltaDir = engine::Vector3::zero();
}

void FreeRideSceneManager::OnReduceCollection(const std::shared_ptr<GameGoodsData>& stack) {
    if (!stack || !_terrainManager) {
        return;
    }
    PickGoddsItem* item = _terrainManager->CreateGoods(stack->name, stack->count);
    const float z = moveRoot ? moveRoot->position().z + 4.0f : 0.0f;
    item->transform()->set_position({TerrainManager::kGoodsSide, 0.3f, z});
}

// --- End ---

void FreeRideSceneManager::DoGameOver() {
    if (isGameOver) {
        return;
    }
    isGameOver = true;
    AddSpeedPercent(-1.0f);
    _deltaDir = engine::Vector3::zero();
    sceneComplete = true;
    if (auto record = Record()) {
        record->set_FreeRideNeedBoyUnit(false);
    }
    engine::Debug::Log("FreeRideSceneManager: the ride reached the end of the trail");
    StartCoroutine(EndRoutine(), "FreeRideEnd");
}

engine::Routine FreeRideSceneManager::EndRoutine() {
    EnableTouch(false);
    co_yield engine::WaitForSeconds{1.5f};
    Harvest();
    co_yield engine::WaitForSeconds{0.1f};
    if (UiMissionControl* missions = UiMissionControl::instance()) {
        missions->CompleteSceneActivityMission(MissionType::CompleteScene, ActivityType::TrailRiding, 0);
    }
    _mission.SendCompleted();
    EnableTouch(true);
}

void FreeRideSceneManager::Harvest() {
    PackManager* pack = packManager.get();
    const int xp = _curTrailElement ? _curTrailElement->XpReWard : 0;
    ComGiftRewardPopup* popup = ComGiftRewardPopup::ShowGiftBox(GiftType::FreeRide, true, PrePopHideType::HideGrayBg);
    if (popup == nullptr) {
        engine::Debug::LogError("FreeRideSceneManager: no gift box for the harvest; back to the map");
        studio::MirraMainController::EnterScene(studio::MirraSceneID::Map);
        return;
    }
    popup->curMedal = pack ? pack->BagLevel : 0;
    popup->showGrayBg = true;
    if (ComGiftRewardTool* tool = popup->giftRewardTool.get()) {
        tool->rewardData = pack ? pack->GetResultRewardData(xp) : GameRewardData{};
    }
}

void FreeRideSceneManager::OnPopupClose(const std::string& popupKey) {
    if (popupKey == "GiftReward" || popupKey == ComGiftRewardPopup::kTemplatePath) {
        studio::MirraMainController::EnterScene(studio::MirraSceneID::Map);
        return;
    }
    GameGenericSceneBase::OnPopupClose(popupKey);
}

void FreeRideSceneManager::PlayEnd() {
    if (!sceneComplete) {
        engine::Debug::Log("FreeRideSceneManager: the ride was left before its end");
        _mission.SendAbandoned();
    }
    GameGenericSceneBase::PlayEnd();
}

void FreeRideSceneManager::OnUnRegister() {
    if (PackManager* pack = packManager.get(); pack != nullptr && bagBound) {
        pack->OnBagIsFull.RemoveListener(bagFullId);
        pack->ReduceCollection.RemoveListener(reduceId);
        pack->OnBagUpgrade.RemoveListener(upgradeId);
    }
    bagBound = false;
    GameGenericSceneBase::OnUnRegister();
}

// --- First-ride guide ---

engine::Routine FreeRideSceneManager::GuideRoutine() {
    FreeRideUIControl* ui = _uiControl.get();
    const engine::Ref<FreeRideUIControl> uiRef = _uiControl;
    // Intro camera.
    viewAngle = -166.0f;
    co_yield engine::WaitForSeconds{4.0f};
    viewAngle = 153.0f;

    _curGuideProgress = GuideProgress::GuideLeftSwipe;
    if ((ui = uiRef.get())) {
        ui->ShowDialog(studio::MirraLocalization::Get("txt_freeride_tutorial_dialog_1"), kDialogHigh);
    }
    co_yield engine::WaitForSeconds{0.5f};
    if ((ui = uiRef.get())) {
        ui->ShowLeftSwipeUnit();
    }
    startDrag = false;
    dragOver = false;
    OnDragStartOnce = [this] { startDrag = true; };
    engine::WaitUntil untilDrag{[this] { return startDrag; }};
    co_yield untilDrag;
    if ((ui = uiRef.get())) {
        ui->HideDialog();
    }
    co_yield engine::WaitForSeconds{3.0f};
    OnDragOver = [this](engine::Vector2 total) {
        if (std::fabs(total.x) > 30.0f) {
            dragOver = true;
        }
    };
    engine::WaitUntil untilSwipe{[this] { return dragOver; }};
    co_yield untilSwipe;
    OnDragOver = nullptr;
    if ((ui = uiRef.get())) {
        ui->HideLeftSwipe();
    }
    _curGuideProgress = GuideProgress::AfterLeftSwipe;
    viewAngle = 153.0f;
    co_yield engine::WaitForSeconds{1.0f};

    _curGuideProgress = GuideProgress::BeforeUpSwipe;
    if ((ui = uiRef.get())) {
        ui->ShowDialog(studio::MirraLocalization::Get("txt_freeride_tutorial_dialog_2"), kDialogHigh);
    }
    tapAnywhere = false;
    OnTapOnce = [this] { tapAnywhere = true; };
    engine::WaitUntil untilTap{[this] { return tapAnywhere; }};
    co_yield untilTap;
    if ((ui = uiRef.get())) {
        ui->HideDialog();
    }
    viewAngle = 0.0f;
    co_yield engine::WaitForSeconds{1.5f};
    if ((ui = uiRef.get())) {
        ui->ShowSpeedBar();
        ui->ShowUpSwipeUnit();
    }
    co_yield engine::WaitForSeconds{1.0f};

    startDrag = false;
    OnDragStartOnce = [this] { startDrag = true; };
    co_yield engine::WaitForFixedUpdate{};
    _curGuideProgress = GuideProgress::GuideUpSwipe;
    engine::WaitUntil untilSpeedDrag{[this] { return startDrag; }};
    co_yield untilSpeedDrag;
    if ((ui = uiRef.get())) {
        ui->HideUpSwipe();
    }
    float remaining = 10.0f;
    while (remaining > 0.0f) {
        co_yield engine::WaitForFixedUpdate{};
        remaining -= currentSpeed * engine::Time::fixedDeltaTime();
    }
    DoSlowDown();
    _curGuideProgress = GuideProgress::BeforePick;
    co_yield engine::WaitForSeconds{2.0f};

    if (PickGoddsItem* item = _guideItem.get()) {
        item->gameObject()->SetActive(true);
        // The guide's goods lie just ahead of where the horse stopped.
        const float z = moveRoot ? moveRoot->position().z + 3.0f : 0.0f;
        item->transform()->set_position({TerrainManager::kGoodsSide, 0.3f, z});
    }
    co_yield engine::WaitForSeconds{0.5f};
    if ((ui = uiRef.get())) {
        ui->ShowHandTip(_guideItem ? _guideItem->transform()->position() : engine::Vector3::zero());
    }
    _curGuideProgress = GuideProgress::GuidePick;
    pickItem = false;
    if ((ui = uiRef.get())) {
        ui->ShowDialog(studio::MirraLocalization::Get("txt_freeride_tutorial_dialog_3"), kDialogLow);
    }
    if (PackManager* pack = packManager.get()) {
        // The bag may outlive a scene left mid-guide.
        const engine::Ref<FreeRideSceneManager> self(this);
        pack->OnPickCollection.AddOnce([self] {
            if (FreeRideSceneManager* scene = self.get()) {
                scene->pickItem = true;
            }
        });
    } else {
        pickItem = true;
    }
    engine::WaitUntil untilPick{[this] { return pickItem; }};
    co_yield untilPick;
    if ((ui = uiRef.get())) {
        ui->HideDialog();
        ui->HideHandTip();
        ui->ShowBagButton();
    }
    co_yield engine::WaitForSeconds{1.0f};

    _curGuideProgress = GuideProgress::GuideContinue;
    if ((ui = uiRef.get())) {
        ui->ShowDialog(studio::MirraLocalization::Get("txt_freeride_tutorial_dialog_4"), kDialogLow);
    }
    co_yield engine::WaitForSeconds{1.0f};
    tapAnywhere = false;
    OnTapOnce = [this] { tapAnywhere = true; };
    engine::WaitUntil untilContinue{[this] { return tapAnywhere; }};
    co_yield untilContinue;
    if ((ui = uiRef.get())) {
        ui->HideDialog();
    }
    if (_terrainManager) {
        _terrainManager->ResetPickItems();
    }
    if (auto record = Record()) {
        record->SetData(kGuideKey, true);
        record->SaveState();
    }
    _deltaDir = engine::Vector3::zero();
    co_yield engine::WaitForFixedUpdate{};
    _needGuide = false;
    engine::Debug::Log("FreeRideSceneManager: the first-ride guide is done");
}

} // namespace game
