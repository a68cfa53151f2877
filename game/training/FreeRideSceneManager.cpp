/*
 * Carries a free ride from scene setup to the harvest. initScene readies terrain, riders and bag
 * and sets rideReady only when all of that went through; FixedUpdate does nothing without it, and
 * OnLoadingFinished then returns to the map. initUI works on the parts initScene provides and
 * chooses between the guide and the entry camera, which OnLoadingFinished starts. During the ride
 * FixedUpdate moves the riders first, then the camera, and turns the current press and drag into
 * view angle and speed. The player's OnMoveOver leads through DoGameOver and EndRoutine to the
 * gift box, whose closing returns to the map.
 */
#include "game/training/FreeRideSceneManager.h"
#include "framework/data/LooseCommit.h"

#include "framework/kernel/boot/BuildSettings.h"
#include "game/core/ActivityType.h"
#include "game/core/GameGoodsData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSaveModule.h"
#include "game/core/ToolUnit.h"
#include "game/core/MissionType.h"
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

// Holds a Ref instead of a plain pointer because the object may be destroyed during the frame the
// routine waits.
engine::Routine HideNextFrame(engine::Ref<engine::GameObject> object) {
    co_yield nullptr;
    if (engine::GameObject* o = object.get()) {
        o->SetActive(false);
    }
}

} // namespace

FreeRideSceneManager::~FreeRideSceneManager() = default;

// The injected record comes first, then the one the root container knows. Both can be missing, so
// callers check the result for null.
std::shared_ptr<GameRecordStateModel> FreeRideSceneManager::Record() {
    return recordStateModel ? recordStateModel : studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
}

void FreeRideSceneManager::OnRegister() {
    GameGenericSceneBase::OnRegister();
    if (ComPopupManager* popups = ComPopupManager::Instance()) {
        if (auto* camera = popups->GetComponent<engine::Camera>()) {
            // The popup camera outlives this change, so its own far clip distance is remembered
            // here and put back in OnUnRegister.
            recordFarClipPlane = camera->farClipPlane();
            camera->set_farClipPlane(kPopupFarClip);
        }
    }
    _mission.BeginContext(GlobalData().get());
    // An environment wired into the scene is kept. If the asset cannot be loaded the reference
    // stays empty, and FixedUpdate skips moving it.
    if (!_environmentRoot) {
        if (engine::GameObject* environment = TerrainManager::LoadTrailAsset(kEnvironment, kEnvironment)) {
            _environmentRoot =
                engine::Ref<engine::Transform>(Instantiate(environment, transform())->transform());
        }
    }
}

void FreeRideSceneManager::initScene() {
    auto record = Record();
    // Read once for the whole ride. DoGameOver clears the record's flag, but this copy keeps the
    // companion moving beside the player until the scene ends.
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
    // The row has to be set before Init, and StartPoint is read only after Init, when both riders
    // are placed on it.
    terrain->SetTrailElement(*_curTrailElement, FreeRiderPlayerContorl::kFullSpeed);
    terrain->Init();
    player->InitPlayer();
    player->InitWayInfo(terrain->StartPoint.get());
    player->RepairForward();
    // The callback is stored in the player, so it holds a Ref to the manager and does nothing once
    // the manager is gone.
    const engine::Ref<FreeRideSceneManager> self(this);
    player->OnMoveOver = [self] {
        if (FreeRideSceneManager* scene = self.get()) {
            scene->DoGameOver();
        }
    };
    BindBag();
    // Bag levels count from 0 but the bags shown on the horse count from 1: level 0 shows bag 1,
    // level 2 shows bag 3. Without a bag the horse shows bag 1.
    player->UpdateBag((packManager ? packManager->BagLevel : 0) + 1);
    if (FreeRideBoyControl* boy = _boyControl.get()) {
        if (_needBoyUnit) {
            boy->InitPlayer();
            boy->InitWayInfo(terrain->StartPoint.get());
            boy->RepairForward();
        } else {
            // An unwanted companion is only switched off, not removed, so the other methods test
            // _needBoyUnit as well as the reference before they drive him.
            boy->gameObject()->SetActive(false);
        }
    }
    if (engine::Camera* camera = _camera.get()) {
        // The look target is reached through the class, not one item, so it would outlast this
        // scene; OnDestroy and OnUnRegister both clear it.
        PickGoddsItem::LookTarget() = engine::Ref<engine::Transform>(camera->transform());
    }
    // A negative rate puts the camera behind the horse at once, so the ride does not open with the
    // camera gliding in from wherever it was built.
    UpdateCameraRoot(-1.0f);
    if (_uiControl) {
        _uiControl->SetSpeedProgress(0.0f);
    }
    // Set last, so that each early return above leaves the ride unready.
    rideReady = true;
}

void FreeRideSceneManager::initCharacter() {
    GameGenericSceneBase::initCharacter();
    _goodsLayer = engine::LayerMask::GetMask({PickGoddsItem::kGoodsLayer});
    _playerLayer = engine::LayerMask::GetMask({"Player"});
}

void FreeRideSceneManager::BindBag() {
    // Binding twice would add every listener twice and overwrite the ids needed to remove the
    // first set.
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
    // The returned ids are kept because OnUnRegister needs them to detach. The lambdas capture
    // this directly, so they must be removed before the manager goes.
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
    // Without a record the guide counts as not yet seen, so it runs.
    _needGuide = !(record && record->GetBool(kGuideKey));
    if (!_needGuide) {
        if (engine::Transform* axis = _rotateAxial.get()) {
            // The resting position is remembered before the axis is moved to the opening view at
            // the side; EntryCamera later glides it back there.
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
        // The guide's goods item is made ahead of time and kept hidden.
        guide->gameObject()->SetActive(false);
    }
}

void FreeRideSceneManager::OnLoadingFinished() {
    GameGenericSceneBase::OnLoadingFinished();
    // No trail row was found, so there is no ride to show. The scene leaves here, once loading is
    // over, not in the middle of its setup.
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

// Starts the axis glide as a second routine and waits the same 4 seconds beside it. Touch is off
// meanwhile, as a drag would turn the same axis that MoveAxis rewrites each frame. If there is no
// axis, touch still comes back after the wait.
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

// Waits a frame before each step and caps the share at 1, so the last step lands exactly on the
// target. With InOutCubic a 4 second move is slow at first: after 1 second the share is 0.25 and k
// is 4 * 0.25^3 = 0.0625, so a yaw going from 53.1 to 0 still stands near 49.8. Angles are blended
// as plain numbers, so a start of 350 with a target of 0 would swing nearly a full turn.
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

// Turns the view over the given time, evenly or with the same easing as MoveAxis. The angles are
// blended as plain numbers, so the sign of from and to decides which way round the view goes.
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
        // A zero vector has no direction to face, so the root then keeps its old rotation and only
        // moves.
        if (forward.sqrMagnitude() > 0.0f) {
            root->set_forward(forward);
        }
    }
}

void FreeRideSceneManager::SetCameraRotate(float angle) {
    if (engine::Transform* axis = _rotateAxial.get()) {
        // Replaces all three angles, so any pitch or roll on the axis is lost. The drag in
        // FixedUpdate adds to the yaw alone and keeps the others.
        axis->set_localEulerAngles({0.0f, angle, 0.0f});
    }
}

float FreeRideSceneManager::ViewAngle() const {
    engine::Transform* axis = _rotateAxial.get();
    if (axis == nullptr) {
        return 0.0f;
    }
    // Folds the yaw into -180 to 180, so a small turn to either side reads as a small number: 350
    // becomes -10, 190 becomes -170, and -200 becomes 160. Exactly 180 stays 180.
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
    // The distance behind the horse grows with speed, from 1.4 at a standstill to 1.5 at full
    // speed, and is 1.45 at half speed.
    const float d = 1.4f + 0.1f * (PlayerSpeed() / FreeRiderPlayerContorl::kFullSpeed);
    const engine::Vector3 position{p.x - f.x * d, p.y, p.z - f.z * d};
    // Takes only half of the horse's slope, so the view tilts less than the horse does on hills.
    const engine::Vector3 forward{f.x, 0.5f * f.y, f.z};
    if (smooth > 0.0f) {
        // Uses the fixed step, so smoothing belongs in FixedUpdate. With a rate of 2 and a step of
        // 0.02 seconds k is 0.04, which closes 4% of the remaining gap per call. The clamp keeps a
        // large rate or step from overshooting the target.
        const float k = engine::Mathf::Clamp01(engine::Time::fixedDeltaTime() * smooth);
        SetCameraRoot(camera->position() + (position - camera->position()) * k,
                      camera->forward() + (forward - camera->forward()) * k);
    } else {
        SetCameraRoot(position, forward);
    }
}

// --- Riding ---

void FreeRideSceneManager::AddSpeedPercent(float delta) {
    FreeRiderPlayerContorl* player = playerContorl.get();
    if (player == nullptr) {
        return;
    }
    // The companion gets the same change so that he keeps pace. The bar is fed from the player's
    // SpeedPercent after the change, not from delta, so it shows the speed the player really
    // holds.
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
        // Running tweens are stopped before the reset, so they cannot go on writing over the state
        // it restores.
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
    // What does not fit comes back in residue and is laid out on the trail through the same
    // handler the bag uses for goods it gives up.
    if (!pack->AddGoods(name, count, residue) && residue > 0) {
        OnReduceCollection(std::make_shared<GameGoodsData>(name, residue));
    }
}

void FreeRideSceneManager::FixedUpdate() {
    if (!rideReady) {
        return;
    }
    // The riders move before the camera and the environment are placed, so both follow this step's
    // position and not the previous one.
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
    // A press on the interface or on goods neither turns the view nor changes speed. A press on
    // the horse can do both, and a press on nothing only turns the view.
    if (_clickTarget == ClickTarget::None || _clickTarget == ClickTarget::Role) {
        if (!_needGuide || _curGuideProgress == GuideProgress::GuideLeftSwipe) {
            // The turn rate eases toward half the drag. With a step of 0.02 the factor is 0.2, so
            // a drag of 10 aims at 5 and gives rates of 1, then 1.8, turning the view by 0.3 and
            // then 0.54 degrees. When the drag returns to zero the rate fades the same way, and
            // the view glides to rest.
            _rotateSpeed = engine::Mathf::Lerp(_rotateSpeed, 0.5f * _deltaDir.x, step * 10.0f);
            if (engine::Transform* axis = _rotateAxial.get()) {
                engine::Vector3 euler = axis->localEulerAngles();
                euler.y += 0.3f * _rotateSpeed;
                axis->set_localEulerAngles(euler);
            }
        }
        if (_clickTarget == ClickTarget::Role &&
            (!_needGuide || _curGuideProgress == GuideProgress::GuideUpSwipe)) {
            // Applied on every fixed step for as long as _deltaDir holds a value: a vertical drag
            // of 45 changes speed by a tenth of full speed per step. Whatever stops the horse must
            // therefore clear _deltaDir too.
            AddSpeedPercent(_deltaDir.y / 450.0f);
        }
    }
    engine::Transform* environment = _environmentRoot.get();
    engine::Transform* root = playerContorl ? playerContorl->moveRoot.get() : nullptr;
    if (environment != nullptr && root != nullptr) {
        engine::Vector3 p = environment->position();
        // The backdrop follows the horse along z only, so it stays equally far ahead however long
        // the trail is, while its own x and y are kept.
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
    // Idle poses are for a horse standing still outside the guide and before the end. Riding only
    // holds the countdown; it goes on from the same value at the next stop.
    if (_needGuide || speedPercent > 0.0f || interval <= 0.0f || isGameOver) {
        return;
    }
    interval -= engine::Time::deltaTime();
    if (interval <= 0.0f) {
        // Pose 1 is played when the companion is there and pose 0 when the player is alone. The
        // first pose comes after the initial 5 seconds of standing, later ones after a newly drawn
        // wait.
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
    // The button is hidden a frame after the popup's open event, not during it, and OnPauseClose
    // shows it again.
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
    // Without a record there is nowhere to note that the guide was shown, so it is skipped
    // altogether instead of repeating on each full bag.
    if (!record || record->GetBool(kBagFullGuideKey)) {
        return;
    }
    const fw::LooseCommit guard("the full bag's guide is shown once; a tutorial flag");
    // The flag is saved before anything is shown, so leaving the game while the tip is up does not
    // bring it back on the next ride.
    record->SetData(kBagFullGuideKey, true);
    record->SaveState();
    if (_uiControl) {
        _uiControl->ShowBag();
        _uiControl->ShowTip(studio::MirraLocalization::Get("txt_freeride_bag_full"));
        if (PackUIControl* panel = _uiControl->packUIControl.get()) {
            panel->ShowUnlockAnim();
        }
    }
    // Takes off the whole speed range to stop the horse while the tip is read. The drag is cleared
    // as well, or FixedUpdate would feed a finger still held on the horse straight back into
    // speed.
    AddSpeedPercent(-1.0f);
    _deltaDir = engine::Vector3::zero();
}

void FreeRideSceneManager::OnPickCollection() {
    FreeRiderPlayerContorl* player = playerContorl.get();
    if (player == nullptr) {
        return;
    }
    // The grab is ended before the effect is looked for, so the rider finishes her movement even
    // when the hand or the template is missing.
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
    // The effect is a child of the hand, so it has to be removed again, or every pick would leave
    // another one there.
    Destroy(effect, 0.6f);
}

void FreeRideSceneManager::OnReduceCollection(const std::shared_ptr<GameGoodsData>& stack) {
    if (!stack || !_terrainManager) {
        return;
    }
    // A stack the bag gives up becomes a goods item near the ride again, with the same name and
    // count, so it can be picked up once more.
    PickGoddsItem* item = _terrainManager->CreateGoods(stack->name, stack->count);
    item->SetRandomPos(playerContorl.get());
}

// --- End ---

void FreeRideSceneManager::DoGameOver() {
    // Only the first call counts; a second one would start another EndRoutine and open a second
    // gift box.
    if (isGameOver) {
        return;
    }
    isGameOver = true;
    AddSpeedPercent(-1.0f);
    // Clearing the drag keeps FixedUpdate, which goes on running after the end, from speeding the
    // horse up again.
    _deltaDir = engine::Vector3::zero();
    // Tells PlayEnd that the ride was finished, so it does not report the visit as abandoned.
    sceneComplete = true;
    if (auto record = Record()) {
        const fw::LooseCommit tutorial(
            "the trail's tutorial is over once a ride reached its end; the harvest pays later");
        record->set_FreeRideNeedBoyUnit(false);
    }
    engine::Debug::Log("FreeRideSceneManager: the ride reached the end of the trail");
    StartCoroutine(EndRoutine(), "FreeRideEnd");
}

// Touch stays off from the end of the ride until the gift box has been asked for and the missions
// are reported, about 1.6 seconds in all. It has to come back at the end, because the player
// closes the gift box to leave the scene.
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
    // Closing the gift box is what normally leads back to the map, so without one the scene is
    // left directly; otherwise the player would be stuck at the end of the trail.
    if (popup == nullptr) {
        engine::Debug::LogError("FreeRideSceneManager: no gift box for the harvest; back to the map");
        studio::MirraMainController::EnterScene(studio::MirraSceneID::Map);
        return;
    }
    // The bag's level chooses the medal, 0 when there is no bag. The reward joins the bag's
    // contents with the row's experience.
    popup->curMedal = pack ? pack->BagLevel : 0;
    popup->showGrayBg = true;
    if (ComGiftRewardTool* tool = popup->giftRewardTool.get()) {
        tool->rewardData = pack ? pack->GetResultRewardData(xp) : GameRewardData{};
    }
}

void FreeRideSceneManager::OnPopupClose(const std::string& popupKey) {
    // The gift box may be reported under either key. Both lead to the map without reaching the
    // base class, which handles the other popups.
    if (popupKey == "GiftReward" || popupKey == ComGiftRewardPopup::kTemplatePath) {
        studio::MirraMainController::EnterScene(studio::MirraSceneID::Map);
        return;
    }
    GameGenericSceneBase::OnPopupClose(popupKey);
}

void FreeRideSceneManager::PlayEnd() {
    // Reached with sceneComplete still false when the player leaves during the ride, for instance
    // by way of the pause popup.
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
    // Detaches only what BindBag attached. Its ids mean nothing unless bagBound is set, and
    // clearing the flag afterwards lets a later BindBag attach anew.
    if (PackManager* pack = packManager.get(); pack != nullptr && bagBound) {
        pack->OnBagIsFull.RemoveListener(bagFullId);
        pack->ReduceCollection.RemoveListener(reduceId);
        pack->OnBagUpgrade.RemoveListener(upgradeId);
        pack->OnPickCollection.RemoveListener(pickId);
    }
    bagBound = false;
    ListenGestures(false);
    // Assigning empty subscriptions drops the pause listeners, whose lambdas also hold this.
    pauseOpen_ = {};
    pauseClose_ = {};
    PickGoddsItem::LookTarget() = {};
    if (ComPopupManager* popups = ComPopupManager::Instance()) {
        // recordFarClipPlane stays 0 when OnRegister found no popup camera. Writing that 0 back
        // would leave the camera without any depth to draw.
        if (auto* camera = popups->GetComponent<engine::Camera>();
            camera != nullptr && recordFarClipPlane > 0.0f) {
            camera->set_farClipPlane(recordFarClipPlane);
        }
    }
    GameGenericSceneBase::OnUnRegister();
}

} // namespace game
