#include "game/training/FreeRideSceneManager.h"

#include "framework/kernel/boot/BuildSettings.h"
#include "game/core/ActivityType.h"
#include "game/core/GameGoodsData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSaveModule.h"
#include "game/core/ToolUnit.h"
#include "game/progress/missions/MissionType.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/progress/rewards/ComGiftRewardPopup.h"
#include "game/progress/rewards/ComGiftRewardTool.h"
#include "game/training/FreeRideBoyControl.h"
#include "game/training/FreeRideGLDData.h"
#include "game/training/FreeRideSceneContent.h"
#include "game/training/FreeRideUIControl.h"
#include "game/training/FreeRiderPlayerContorl.h"
#include "game/training/PackManager.h"
#include "game/training/PackUIControl.h"
#include "game/training/PickGoddsItem.h"
#include "game/training/TerrainManager.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/PausePopup.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/LayerMask.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/input/Input.h"
#include "runtime/engine/math/Mathf.h"
#include "runtime/engine/physics/Collider.h"
#include "runtime/engine/physics/Physics.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/ParticleSystem.h"
#include "runtime/engine/routines/YieldValue.h"
#include "runtime/engine/time/Time.h"
#include "runtime/tween/Ease.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/localization/MirraLocalization.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

HF_REGISTER_COMPONENT(game::FreeRideSceneManager)

namespace game {

namespace {

constexpr float kPopupFarClip = 10.0f;
const char* kEnvironment = "normal_TrailRiding_environment_01";

engine::Routine GrowItem(engine::Ref<PickGoddsItem> item) {
    for (float t = 0.0f; t < 0.5f;) {
        co_yield nullptr;
        t += engine::Time::deltaTime();
        if (PickGoddsItem* i = item.get(); i != nullptr && !i->flying() && !i->inReset()) {
            i->transform()->set_localScale(engine::Vector3::one() *
                                           tween::Evaluate(tween::Ease::OutBack, std::min(1.0f, t / 0.5f)));
        }
    }
}

engine::Routine HideNextFrame(engine::Ref<engine::GameObject> object) {
    co_yield nullptr;
    if (engine::GameObject* o = object.get()) {
        o->SetActive(false);
    }
}
const engine::Vector3 kDialogHigh{55.0f, 15.0f, 0.0f};
const engine::Vector3 kDialogLow{-38.0f, 31.0f, 0.0f};

} // namespace

FreeRideSceneManager::~FreeRideSceneManager() = default;

std::shared_ptr<GameRecordStateModel> FreeRideSceneManager::Record() {
    return recordStateModel ? recordStateModel : studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
}

void FreeRideSceneManager::OnRegister() {
    GameGenericSceneBase::OnRegister();
    if (ComPopupManager* popups = ComPopupManager::Instance()) {
        if (auto* camera = popups->GetComponent<engine::Camera>()) {
            recordFarClipPlane = camera->farClipPlane();
            camera->set_farClipPlane(kPopupFarClip);
        }
    }
    _mission.BeginContext(GlobalData().get());
    if (!_environmentRoot) {
        if (engine::GameObject* environment = TerrainManager::LoadTrailAsset(kEnvironment, kEnvironment)) {
            _environmentRoot =
                engine::Ref<engine::Transform>(Instantiate(environment, transform())->transform());
        }
    }
}

void FreeRideSceneManager::initScene() {
    auto record = Record();
    _needBoyUnit = record && record->FreeRideNeedBoyUnit();
    GameGenericSceneBase::initScene();
    if (!playerContorl || !_terrainManager || !_uiControl) {
        // A scene without its content (as in tests) builds the default one beside the manager.
        FreeRideSceneContent::Build(gameObject(), this);
    }
    const int level = record ? record->level() : 1;
    const auto& trails = FreeRideGLDData::Instance().TrackDataList;
    const TrailElement* row = trails.empty() ? nullptr : trails.front().GetTrailData(level);
    if (row == nullptr) {
        // Without a row there is nothing to ride; the player goes back to the map untouched.
        engine::Debug::LogError("FreeRideSceneManager: the first trail has no rows; no ride");
        return;
    }
    _curTrailElement = *row;
    FreeRiderPlayerContorl* player = playerContorl.get();
    TerrainManager* terrain = _terrainManager.get();
    terrain->SetTrailElement(*_curTrailElement, FreeRiderPlayerContorl::kFullSpeed);
    terrain->Init();
    player->InitPlayer();
    player->InitWayInfo(terrain->StartPoint.get());
    player->RepairForward();
    const engine::Ref<FreeRideSceneManager> self(this);
    player->OnMoveOver = [self] {
        if (FreeRideSceneManager* scene = self.get()) {
            scene->DoGameOver();
        }
    };
    BindBag();
    player->UpdateBag((packManager ? packManager->BagLevel : 0) + 1);
    if (FreeRideBoyControl* boy = _boyControl.get()) {
        if (_needBoyUnit) {
            boy->InitPlayer();
            boy->InitWayInfo(terrain->StartPoint.get());
            boy->RepairForward();
        } else {
            boy->gameObject()->SetActive(false);
        }
    }
    if (engine::Camera* camera = _camera.get()) {
        PickGoddsItem::LookTarget() = engine::Ref<engine::Transform>(camera->transform());
    }
    UpdateCameraRoot(-1.0f);
    if (_uiControl) {
        _uiControl->SetSpeedProgress(0.0f);
    }
    rideReady = true;
}

void FreeRideSceneManager::initCharacter() {
    GameGenericSceneBase::initCharacter();
    _goodsLayer = engine::LayerMask::GetMask({"Good"});
    _playerLayer = engine::LayerMask::GetMask({"Player"});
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
    if (!pack->gameSaveModule) {
        // The bag's own start has not run yet: read its level now, so the horse shows the right bag.
        pack->gameSaveModule = studio::MirraRoot::TryGetInstance<GameSaveModule>();
        pack->InitBagData();
    }
    bagBound = true;
    bagFullId = pack->OnBagIsFull.AddListener([this] { OnBagFull(); });
    reduceId =
        pack->ReduceCollection.AddListener([this](const PackManager::Stack& s) { OnReduceCollection(s); });
    pickId = pack->OnPickCollection.AddListener([this] { OnPickCollection(); });
    upgradeId = pack->OnBagUpgrade.AddListener([this] {
        PackManager* p = packManager.get();
        FreeRiderPlayerContorl* player = playerContorl.get();
        if (p != nullptr && player != nullptr) {
            player->UpdateBag(p->BagLevel + 1);
            engine::Debug::Log(
                fmt::format("FreeRideSceneManager: the horse carries bag_{:03}", p->BagLevel + 1));
        }
    });
}

void FreeRideSceneManager::initUI() {
    GameGenericSceneBase::initUI();
    if (engine::GameObject* debug = DebugItem.get()) {
        debug->SetActive(fw::BuildSettings::IsDevelopmentBuild());
    }
    ListenGestures(true);
    pauseOpen_ = PausePopup::OnPopupOpen().SubscribeScoped([this] { OnPauseOpen(); });
    pauseClose_ = PausePopup::OnPopupClose().SubscribeScoped([this] { OnPauseClose(); });
    auto record = Record();
    _needGuide = !(record && record->GetBool(kGuideKey));
    if (!_needGuide) {
        if (engine::Transform* axis = _rotateAxial.get()) {
            cameraRecordPos = axis->localPosition();
            axis->set_localPosition({-2.47f, 2.36f, 1.41f});
            axis->set_localEulerAngles({0.05f, 53.1f, 0.0f});
        }
        return;
    }
    if (_uiControl) {
        _uiControl->HideAllUI();
    }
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
    if (engine::Transform* axis = _rotateAxial.get()) {
        StartCoroutine(MoveAxis(axis->localPosition(), cameraRecordPos, axis->localEulerAngles(),
                                engine::Vector3::zero(), 4.0f),
                       "FreeRideEntryAxis");
    }
    co_yield engine::WaitForSeconds{4.0f};
    EnableTouch(true);
}

engine::Routine FreeRideSceneManager::MoveAxis(engine::Vector3 fromPosition, engine::Vector3 toPosition,
                                               engine::Vector3 fromEuler, engine::Vector3 toEuler,
                                               float seconds) {
    for (float t = 0.0f; t < seconds;) {
        co_yield nullptr;
        t += engine::Time::deltaTime();
        const float k = tween::Evaluate(tween::Ease::InOutCubic, std::min(1.0f, t / seconds));
        if (engine::Transform* axis = _rotateAxial.get()) {
            axis->set_localPosition(fromPosition + (toPosition - fromPosition) * k);
            axis->set_localEulerAngles(fromEuler + (toEuler - fromEuler) * k);
        }
    }
}

engine::Routine FreeRideSceneManager::TurnView(float from, float to, float seconds, bool eased) {
    for (float t = 0.0f; t < seconds;) {
        co_yield nullptr;
        t += engine::Time::deltaTime();
        const float share = std::min(1.0f, t / seconds);
        SetCameraRotate(from +
                        (to - from) * (eased ? tween::Evaluate(tween::Ease::InOutCubic, share) : share));
    }
}

void FreeRideSceneManager::SetCameraRoot(engine::Vector3 position, engine::Vector3 forward) {
    if (engine::Transform* root = _camParent.get()) {
        root->set_position(position);
        if (forward.sqrMagnitude() > 0.0f) {
            root->set_forward(forward);
        }
    }
}

void FreeRideSceneManager::SetCameraRotate(float angle) {
    if (engine::Transform* axis = _rotateAxial.get()) {
        axis->set_localEulerAngles({0.0f, angle, 0.0f});
    }
}

float FreeRideSceneManager::ViewAngle() const {
    engine::Transform* axis = _rotateAxial.get();
    if (axis == nullptr) {
        return 0.0f;
    }
    float angle = std::fmod(axis->localEulerAngles().y, 360.0f);
    return angle > 180.0f ? angle - 360.0f : (angle < -180.0f ? angle + 360.0f : angle);
}

float FreeRideSceneManager::PlayerSpeed() const {
    FreeRiderPlayerContorl* player = playerContorl.get();
    return player != nullptr ? player->GetCurSpeed() : 0.0f;
}

void FreeRideSceneManager::UpdateCameraRoot(float smooth) {
    FreeRiderPlayerContorl* player = playerContorl.get();
    engine::Transform* root = player != nullptr ? player->moveRoot.get() : nullptr;
    engine::Transform* camera = _camParent.get();
    if (root == nullptr || camera == nullptr) {
        return;
    }
    const engine::Vector3 f = root->forward();
    const engine::Vector3 p = root->position();
    const float d = 1.4f + 0.1f * (PlayerSpeed() / FreeRiderPlayerContorl::kFullSpeed);
    const engine::Vector3 position{p.x - f.x * d, p.y, p.z - f.z * d};
    const engine::Vector3 forward{f.x, 0.5f * f.y, f.z};
    if (smooth > 0.0f) {
        const float k = engine::Mathf::Clamp01(engine::Time::fixedDeltaTime() * smooth);
        SetCameraRoot(camera->position() + (position - camera->position()) * k,
                      camera->forward() + (forward - camera->forward()) * k);
    } else {
        SetCameraRoot(position, forward);
    }
}

// --- Input ---

void FreeRideSceneManager::ListenGestures(bool listen) {
    if (!listen) {
        if (TapGestureSignal) {
            TapGestureSignal->RemoveListener(tapGestureId);
        }
        if (DragGestureSignal) {
            DragGestureSignal->RemoveListener(dragGestureId);
        }
        if (SwipeGestureSignal) {
            SwipeGestureSignal->RemoveListener(swipeGestureId);
        }
        TapGestureSignal = {};
        DragGestureSignal = {};
        SwipeGestureSignal = {};
        return;
    }
    if (TapGestureSignal) {
        return;
    }
    const engine::Ref<FreeRideSceneManager> self(this);
    if ((TapGestureSignal = studio::MirraRoot::TryGetInstance<studio::TapGestureSignal>())) {
        tapGestureId = TapGestureSignal->AddListener([self](gestures::TapGesture tap) {
            if (FreeRideSceneManager* scene = self.get()) {
                scene->OnTapGesture(tap);
            }
        });
    }
    if ((DragGestureSignal = studio::MirraRoot::TryGetInstance<studio::DragGestureSignal>())) {
        dragGestureId = DragGestureSignal->AddListener([self](gestures::DragGesture drag) {
            if (FreeRideSceneManager* scene = self.get()) {
                scene->OnDragGesture(drag);
            }
        });
    }
    // Swipes are heard but do nothing: drags turn the view.
    if ((SwipeGestureSignal = studio::MirraRoot::TryGetInstance<studio::SwipeGestureSignal>())) {
        swipeGestureId = SwipeGestureSignal->AddListener([](gestures::SwipeGesture) {});
    }
}

PickGoddsItem* FreeRideSceneManager::RaycastGoods(engine::Vector2 screen) const {
    engine::Camera* camera = _camera.get();
    engine::RaycastHit hit;
    const int mask = _goodsLayer != 0 ? _goodsLayer : engine::Physics::DefaultRaycastLayers;
    if (camera == nullptr || !engine::Physics::Raycast(camera->ScreenPointToRay({screen.x, screen.y, 0.0f}),
                                                       hit, engine::Physics::kInfinity, mask)) {
        return nullptr;
    }
    return hit.collider != nullptr ? hit.collider->gameObject()->GetComponent<PickGoddsItem>() : nullptr;
}

bool FreeRideSceneManager::RaycastRole(engine::Vector2 screen) const {
    engine::Camera* camera = _camera.get();
    engine::RaycastHit hit;
    const int mask = _playerLayer != 0 ? _playerLayer : (1 << TerrainManager::kHorseLayer);
    return camera != nullptr && engine::Physics::Raycast(camera->ScreenPointToRay({screen.x, screen.y, 0.0f}),
                                                         hit, engine::Physics::kInfinity, mask);
}

void FreeRideSceneManager::OnTapGesture(const gestures::TapGesture& tap) {
    const bool onUI = ToolUnit::IsUITouched();
    OnTap(onUI ? nullptr : RaycastGoods(tap.Position), onUI);
}

void FreeRideSceneManager::OnDragGesture(const gestures::DragGesture& drag) {
    switch (drag.Phase) {
    case gestures::GesturePhase::Started:
        OnDragStart(ToolUnit::IsUITouched(), RaycastRole(drag.StartPosition));
        break;
    case gestures::GesturePhase::Updated:
        OnDragMove(drag.DeltaMove);
        break;
    case gestures::GesturePhase::Ended:
        OnDragEnd(drag.TotalMove);
        break;
    }
}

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
        if (FreeRiderPlayerContorl* player = playerContorl.get()) {
            hitGoods->FlyToTarget(player->R_Hand.get());
            player->DoGrab();
        }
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
    engine::Debug::Log(
        fmt::format("FreeRideSceneManager: drag of ({}, {})", totalMovement.x, totalMovement.y));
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
    if (engine::GameObject* pause = _pauseButton.get(); pause != nullptr && pause->activeInHierarchy()) {
        PausePopup::CreatePapupPopup();
        return;
    }
    if (auto once = std::exchange(OnTapOnce, nullptr)) {
        once();
    }
}

// --- Riding ---

void FreeRideSceneManager::AddSpeedPercent(float delta) {
    FreeRiderPlayerContorl* player = playerContorl.get();
    if (player == nullptr) {
        return;
    }
    player->AddSpeed(delta);
    if (FreeRideBoyControl* boy = _boyControl.get(); boy != nullptr && _needBoyUnit) {
        boy->AddSpeed(delta);
    }
    if (_uiControl) {
        _uiControl->SetSpeedProgress(player->SpeedPercent);
    }
}

void FreeRideSceneManager::DoSpeedUp() {
    if (FreeRiderPlayerContorl* player = playerContorl.get()) {
        player->Motion().KillTweens();
        player->DoReset();
        player->set_curRunStatus(RunStatus::Run);
    }
    AddSpeedPercent(1.0f);
}

void FreeRideSceneManager::AddRandomGoods() {
    PackManager* pack = packManager.get();
    if (pack == nullptr || !_terrainManager) {
        return;
    }
    const auto [name, count] = _terrainManager->RandomGoods();
    int residue = 0;
    if (!pack->AddGoods(name, count, residue) && residue > 0) {
        OnReduceCollection(std::make_shared<GameGoodsData>(name, residue));
    }
}

void FreeRideSceneManager::FixedUpdate() {
    if (!rideReady) {
        return;
    }
    const float step = engine::Time::fixedDeltaTime();
    if (FreeRiderPlayerContorl* player = playerContorl.get()) {
        player->DoUpdate(step);
        player->FreeMovement(step);
    }
    if (FreeRideBoyControl* boy = _boyControl.get(); boy != nullptr && _needBoyUnit) {
        boy->DoUpdate(step);
        boy->FreeMovement(step);
    }
    UpdateCameraRoot(2.0f);
    if (_clickTarget == ClickTarget::None || _clickTarget == ClickTarget::Role) {
        if (!_needGuide || _curGuideProgress == GuideProgress::GuideLeftSwipe) {
            _rotateSpeed = engine::Mathf::Lerp(_rotateSpeed, 0.5f * _deltaDir.x, step * 10.0f);
            if (engine::Transform* axis = _rotateAxial.get()) {
                engine::Vector3 euler = axis->localEulerAngles();
                euler.y += 0.3f * _rotateSpeed;
                axis->set_localEulerAngles(euler);
            }
        }
        if (_clickTarget == ClickTarget::Role &&
            (!_needGuide || _curGuideProgress == GuideProgress::GuideUpSwipe)) {
            AddSpeedPercent(_deltaDir.y / 450.0f);
        }
    }
    engine::Transform* environment = _environmentRoot.get();
    engine::Transform* root = playerContorl ? playerContorl->moveRoot.get() : nullptr;
    if (environment != nullptr && root != nullptr) {
        engine::Vector3 p = environment->position();
        p.z = root->position().z;
        environment->set_position(p);
    }
}

void FreeRideSceneManager::Update() {
    if (fw::BuildSettings::IsDevelopmentBuild() && engine::Input::GetKeyDown(engine::KeyCode::T)) {
        PlayPose(1);
    }
    FreeRiderPlayerContorl* player = playerContorl.get();
    const float speedPercent = player != nullptr ? player->SpeedPercent : 0.0f;
    if (_needGuide || speedPercent > 0.0f || interval <= 0.0f || isGameOver) {
        return;
    }
    interval -= engine::Time::deltaTime();
    if (interval <= 0.0f) {
        PlayPose(_needBoyUnit ? 1 : 0);
        interval = static_cast<float>(engine::Random::Range(10, 15));
    }
}

void FreeRideSceneManager::PlayPose(int index) {
    ++posesPlayed;
    if (FreeRiderPlayerContorl* player = playerContorl.get()) {
        player->PlayPose(index);
    }
    if (FreeRideBoyControl* boy = _boyControl.get(); boy != nullptr && _needBoyUnit) {
        boy->PlayPose(index);
    }
    engine::Debug::Log(fmt::format("FreeRideSceneManager: pose {}", index));
}

void FreeRideSceneManager::OnPauseOpen() {
    studio::MirraAudio::PauseAll(true);
    const engine::Ref<engine::GameObject> button = _pauseButton;
    StartCoroutine(HideNextFrame(button), "FreeRideHidePause");
}

void FreeRideSceneManager::OnPauseClose() {
    if (engine::GameObject* pause = _pauseButton.get()) {
        pause->SetActive(true);
    }
    studio::MirraAudio::PauseAll(false);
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
        if (PackUIControl* panel = _uiControl->packUIControl.get()) {
            panel->ShowUnlockAnim();
        }
    }
    AddSpeedPercent(-1.0f);
    _deltaDir = engine::Vector3::zero();
}

void FreeRideSceneManager::OnPickCollection() {
    FreeRiderPlayerContorl* player = playerContorl.get();
    if (player == nullptr) {
        return;
    }
    player->DoGrabEnd();
    engine::Transform* hand = player->R_Hand.get();
    engine::GameObject* original = engine::Templates::Load("pickeffect");
    if (hand == nullptr || original == nullptr) {
        return;
    }
    engine::GameObject* effect = Instantiate(original, hand);
    effect->transform()->set_localPosition({-0.05f, -0.001f, -0.004f});
    if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) {
        particles->Play();
    }
    Destroy(effect, 0.6f);
}

void FreeRideSceneManager::OnReduceCollection(const std::shared_ptr<GameGoodsData>& stack) {
    if (!stack || !_terrainManager) {
        return;
    }
    PickGoddsItem* item = _terrainManager->CreateGoods(stack->name, stack->count);
    item->SetRandomPos(playerContorl.get());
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
    ComGiftRewardPopup* popup =
        ComGiftRewardPopup::ShowGiftBox(GiftType::FreeRide, true, PrePopHideType::HideGrayBg);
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

void FreeRideSceneManager::OnDestroy() {
    PickGoddsItem::LookTarget() = {};
    GameGenericSceneBase::OnDestroy();
}

void FreeRideSceneManager::OnUnRegister() {
    if (PackManager* pack = packManager.get(); pack != nullptr && bagBound) {
        pack->OnBagIsFull.RemoveListener(bagFullId);
        pack->ReduceCollection.RemoveListener(reduceId);
        pack->OnBagUpgrade.RemoveListener(upgradeId);
        pack->OnPickCollection.RemoveListener(pickId);
    }
    bagBound = false;
    ListenGestures(false);
    pauseOpen_ = {};
    pauseClose_ = {};
    PickGoddsItem::LookTarget() = {};
    if (ComPopupManager* popups = ComPopupManager::Instance()) {
        if (auto* camera = popups->GetComponent<engine::Camera>();
            camera != nullptr && recordFarClipPlane > 0.0f) {
            camera->set_farClipPlane(recordFarClipPlane);
        }
    }
    GameGenericSceneBase::OnUnRegister();
}

// --- First-ride guide ---

engine::Routine FreeRideSceneManager::GuideRoutine() {
    FreeRideUIControl* ui = _uiControl.get();
    const engine::Ref<FreeRideUIControl> uiRef = _uiControl;
    // Intro camera.
    if (engine::Transform* axis = _rotateAxial.get()) {
        const engine::Vector3 remembered = axis->localPosition();
        axis->set_localPosition({3.75f, 2.31f, 14.45f});
        axis->set_localEulerAngles({0.05f, -166.0f, 0.0f});
        StartCoroutine(
            MoveAxis({3.75f, 2.31f, 14.45f}, remembered, {0.05f, -166.0f, 0.0f}, {0.0f, -207.0f, 0.0f}, 4.0f),
            "FreeRideGuideAxis");
    }
    co_yield engine::WaitForSeconds{4.0f};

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
    StartCoroutine(TurnView(ViewAngle(), 153.0f, 0.8f, false), "FreeRideGuideTurn");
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
    StartCoroutine(TurnView(153.0f, 0.0f, 1.2f, true), "FreeRideGuideTurnBack");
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
        remaining -= PlayerSpeed() * engine::Time::fixedDeltaTime();
    }
    DoSlowDown();
    _curGuideProgress = GuideProgress::BeforePick;
    co_yield engine::WaitForSeconds{2.0f};

    if (PickGoddsItem* item = _guideItem.get()) {
        item->gameObject()->SetActive(true);
        item->transform()->set_localScale(engine::Vector3::zero());
        StartCoroutine(GrowItem(_guideItem), "FreeRideGuideItem");
    }
    co_yield engine::WaitForSeconds{0.5f};
    if ((ui = uiRef.get())) {
        engine::Vector3 screen = engine::Vector3::zero();
        if (engine::Camera* camera = _camera.get(); camera != nullptr && _guideItem) {
            screen = camera->WorldToScreenPoint(_guideItem->transform()->position());
        }
        ui->ShowHandTip(screen);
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
