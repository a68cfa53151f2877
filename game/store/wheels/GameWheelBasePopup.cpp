/*
 * Shows a prize wheel, turns it to a chosen slot and leads on to the reward popup and the close.
 * Awake and Start prepare the wheel, and a derived class fills it through InitUIs. A button press
 * or a drag calls the virtual OnSpinWheel, whose base version expects itemNumber to be set and
 * starts SpinTheWheel. From there the path runs through OnComplete and ShowRewardPopup to
 * OnRewardClose, which allows another premium spin or closes the popup. isCanClickSpin and
 * spinning gate the input along this path, and wheelAngle carries the current turn.
 */
#include "game/store/wheels/GameWheelBasePopup.h"

#include "game/core/GameAssetsControl.h"
#include "game/core/GameGLDDefine.h"
#include "game/core/GameRecordStateModel.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/hud/UiSiloControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/store/wheels/GameWheelItem.h"
#include "game/store/wheels/SpinWheelRewardPopup.h"
#include "game/ui/ComPopupManager.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/anim/Animation.h"
#include "runtime/engine/anim/RuntimeAnimatorController.h"
#include "runtime/engine/bundles/AssetBundle.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/Collider.h"
#include "runtime/engine/physics/Rigidbody.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/RenderTexture.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/EventData.h"
#include "runtime/engine/ui/RawImage.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/settings/DebugSettings.h"
#include "studio/ui/MCCollider.h"

#include <algorithm>
#include <cmath>

namespace game {

GameWheelBasePopup::GameWheelBasePopup(const GameWheelBasePopup&) = default;

// The result may be null, so callers check it, and they keep the shared pointer for as long as
// they use the record.
std::shared_ptr<GameRecordStateModel> GameWheelBasePopup::Record() {
    return studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
}

namespace {
// Returns bars of different types as one base pointer type, so that Awake and CloseBtnClick can
// loop over them in a single list.
template <class Bar> ComUiBarBase* WheelBar() {
    return ComUiBarBase::InstanceOf<Bar>();
}
} // namespace

void GameWheelBasePopup::Awake() {
    ComPopupBase::Awake();
    for (ComUiBarBase* bar : {WheelBar<UiSiloControl>(), WheelBar<UiXpControl>(), WheelBar<UiEnergyControl>(),
                              WheelBar<UiCoinControl>(), WheelBar<UiDiamondControl>()}) {
        if (bar != nullptr) {
            bar->HideUiAtLowLayer(ComUiBarBase::kDefaultLayer);
        }
    }
    if (engine::Button* button = spinBtn.get()) {
        m_SpinBtnAnim = engine::Ref<engine::Animation>(button->gameObject()->GetComponent<engine::Animation>());
    }
}

void GameWheelBasePopup::Start() {
    spinning = false;
    // Twelve slots share the full circle: 360 / 12 = 30 degrees.
    anglePerItem = 30.0f;
    // InitUIs and OnSpinWheel index this array, so it is loaded before either can run.
    InitAngleArray();
    Build3DWheel();
    if (engine::Button* button = spinBtn.get()) {
        // The listener holds a Ref instead of a plain pointer, so a click that arrives after the
        // popup is gone does nothing.
        engine::Ref<GameWheelBasePopup> self(this);
        button->onClick().AddListener([self] {
            if (GameWheelBasePopup* wheel = self.get()) {
                wheel->OnWheelButtonClick();
            }
        });
    }
    ComPopupBase::Start();
    // The camera of the canvas the popup is drawn on.
    if (const engine::Canvas* canvas = gameObject()->GetComponentInParent<engine::Canvas>()) {
        const engine::Canvas* root = canvas->rootCanvas();
        uiCamera = engine::Ref<engine::Camera>((root != nullptr ? root : canvas)->worldCamera());
    }
    // Set last, when the wheel is ready for input. A derived Start that continues after this one
    // may switch it off again.
    isCanClickSpin = true;
}

// Tries the level pack first and the general templates second, and returns null when neither has
// the path. The result is a new instance that the caller has to destroy.
engine::GameObject* GameWheelBasePopup::GenetateObj(const std::string& path) {
    const engine::GameObject* original = nullptr;
    if (GameAssetsControl* assets = GameAssetsControl::Instance()) {
        const int level = assets->GetLvByAssetName(GameGLDDefine::GetOdrModelBundleName(path));
        if (engine::AssetBundle* pack = assets->GetAssetBundleByLv(level)) {
            original = pack->LoadAsset<engine::GameObject>(path);
        }
    }
    if (original == nullptr) {
        original = engine::Templates::Load(path);
    }
    if (original == nullptr) {
        engine::Debug::LogError("GameWheelBasePopup->GenetateObj: no level pack holds [" + path + "]");
        return nullptr;
    }
    return engine::Object::Instantiate(original);
}

void GameWheelBasePopup::Build3DWheel() {
    // Keeps a second call from building another wheel while one exists.
    if (SpinWheel3DCollider) {
        return;
    }
    engine::GameObject* wheel = GenetateObj(kWheel3D);
    if (wheel == nullptr) {
        return;
    }
    SpinWheel3DCollider = engine::Ref<engine::GameObject>(wheel);
    if (engine::Transform* child = wheel->transform()->Find("collider")) {
        spinCollider = engine::Ref<engine::Transform>(child);
    }
    if (engine::Transform* child = wheel->transform()->Find("needle")) {
        needleCollider = engine::Ref<engine::Transform>(child);
    }
    engine::Camera* camera = wheel->GetComponentInChildren<engine::Camera>(true);
    if (camera != nullptr) {
        engine::Transform* t = camera->transform();
        t->set_localPosition(isPremiumWheelPopup ? engine::Vector3{0.0771f, 1.71f, -1.23f}
                                                 : engine::Vector3{-0.82f, 1.3f, -2.0f});
        t->set_localEulerAngles(isPremiumWheelPopup ? engine::Vector3{13.62f, -7.471f, 0.904f}
                                                    : engine::Vector3{0.0f, 13.487f, 0.0f});
        // A texture that came with the camera is kept. The picture in the popup shows what the
        // camera draws into it, which is how the 3D wheel appears in the flat UI.
        if (camera->targetTexture() == nullptr) {
            camera->set_targetTexture(engine::RenderTexture::Create(512, 512, 24));
        }
        if (engine::RawImage* picture = render3DUi.get()) {
            picture->set_texture(camera->targetTexture());
        }
        // Placed under the camera's parent, so the avatar is destroyed together with the wheel
        // object. A wheel without a camera gets no avatar.
        CreateAvatar(t->parent());
    }
    // Brings the new wheel to the stored angle, along with the UI wheel and the needle.
    ShowWheelAngle();
}

void GameWheelBasePopup::CreateAvatar(engine::Transform* parent) {
    auto record = Record();
    // Stays null without a record and points to an empty optional when the record has no avatar;
    // both end in the warning. The local record keeps the data alive while it is read.
    const std::optional<RoleData>* data = nullptr;
    if (record) {
        data = isPremiumWheelPopup ? &record->girl0() : &record->horse0();
    }
    if (data == nullptr || !data->has_value()) {
        engine::Debug::LogWarning("GameWheelBasePopup: the game record has no avatar for the wheel");
        return;
    }
    GameRoleControl* role = GameRoleControl::CreateRole(**data, true);
    if (role == nullptr) {
        return;
    }
    roleControl = engine::Ref<GameRoleControl>(role);
    engine::Transform* t = role->transform();
    // With false the local values are kept, and the lines below then set position and angles in
    // the parent's space.
    t->SetParent(parent, false);
    t->set_localPosition(isPremiumWheelPopup ? engine::Vector3{0.0f, 0.4f, 0.0f} : engine::Vector3::zero());
    t->set_localEulerAngles({0.0f, isPremiumWheelPopup ? -180.0f : -134.0f, 0.0f});
    if (auto* controller = engine::Resources::Load<engine::RuntimeAnimatorController>(
            isPremiumWheelPopup ? "Animator/SpinWheelGirlAnimator" : "Animator/SpinWheelHorseAnimator")) {
        role->SetAnimController(controller);
    }
    StartCoroutine(AvatarEntry(), "AvatarEntry");
}

// Slides the avatar in from x = -4 to 0 at an even pace over 0.6 seconds. At t = 0.3 it stands at
// -4 * (1 - 0.5) = -2.
engine::Routine GameWheelBasePopup::AvatarEntry() {
    // Whoever opens a premium wheel asks for the entry right after it starts.
    co_yield nullptr;
    if (!playAnimator || !roleControl) {
        co_return;
    }
    constexpr float kFrom = -4.0f;
    constexpr float kTime = 0.6f;
    float t = 0.0f;
    // The Ref is tested again after each wait, because the avatar can be destroyed between two
    // frames.
    while (t < kTime && roleControl) {
        engine::Vector3 p = roleControl->transform()->localPosition();
        p.x = kFrom * (1.0f - t / kTime);
        roleControl->transform()->set_localPosition(p);
        co_yield nullptr;
        t += engine::Time::deltaTime();
    }
    if (roleControl) {
        engine::Vector3 p = roleControl->transform()->localPosition();
        // The loop ends at the first t of 0.6 or more without placing the avatar for it, so the
        // final position is set exactly here.
        p.x = 0.0f;
        roleControl->transform()->set_localPosition(p);
    }
}

void GameWheelBasePopup::PlayStopEffects(std::string_view avatarState) {
    if (GameRoleControl* avatar = roleControl.get()) {
        avatar->PlayAnimState(avatarState);
    }
    SetStarEffectShown(true);
    studio::MirraAudio::PlaySound(kStopSound);
}

void GameWheelBasePopup::SetStarEffectShown(bool shown) {
    if (engine::GameObject* stars = starParticle.get()) {
        stars->SetActive(shown);
    }
}

void GameWheelBasePopup::InitAngleArray() {
    m_AngleArray = GameSpinDatasGLD::GetAngleArray();
}

void GameWheelBasePopup::InitUIs(const SpinWheelData& wheel) {
    // The position of an entry in datas is its slot number, the one that itemNumber and
    // m_AngleArray also use.
    datas = wheel;
    m_ItemList.clear();
    int index = 0;
    for (auto& view : m_ItemList) {
        if (view) {
            engine::Object::Destroy(view->gameObject());
        }
    }
    m_ItemList.clear();
    engine::Transform* parent = itemParent ? itemParent.get() : transform();
    for (const auto& [key, item] : datas) {
        const int slot = index++;
        GameWheelItem* view = CreateWheelItem(item, slot, parent);
        if (view != nullptr) {
            // Each view is turned back by its slot's angle and the wheel stops at that same angle
            // forward, so the two cancel out: a view at -60 stands upright when the wheel reaches
            // 60. Slots past the last angle reuse the last one.
            view->transform()->set_localEulerAngles({0.0f, 0.0f, -m_AngleArray[std::min(slot, GameSpinDatasGLD::kSlotCount - 1)]});
        }
        // Added even when it is null, so that an index in m_ItemList remains the slot number.
        m_ItemList.emplace_back(view);
    }
}

GameWheelItem* GameWheelBasePopup::CreateWheelItem(const SpinWheelItem& item, int index, engine::Transform* parent) {
    (void)index;
    GameWheelItem* view = GameWheelItem::CreateSpinItem(parent);
    if (view != nullptr) {
        view->SetInfo(item.Value, item.name);
    }
    return view;
}

void GameWheelBasePopup::ShowWheelAngle() {
    RotateSpinWheel(wheelAngle);
}

// Drags and spins both turn the wheel through here, which keeps wheelAngle, the 3D wheel and the
// UI wheel equal. A missing part is skipped, and the angle is stored all the same.
void GameWheelBasePopup::RotateSpinWheel(float angle) {
    wheelAngle = angle;
    if (engine::Transform* wheel = spinCollider.get()) {
        engine::Vector3 e = wheel->localEulerAngles();
        e.z = angle;
        wheel->set_localEulerAngles(e);
    }
    if (engine::Transform* ui = spinUITransform.get()) {
        ui->set_localEulerAngles({0.0f, 0.0f, angle});
    }
    // The needle moves in the 3D scene, and its angles are copied to the flat picture.
    if (needleCollider && needleUITransform) {
        needleUITransform->set_localEulerAngles(needleCollider->localEulerAngles());
    }
}

// Tests the current touch against the collider and does not use the coordinates passed in. Without
// a collider the whole screen counts as the wheel.
bool GameWheelBasePopup::CheckInSpinWheel(float x, float y) const {
    (void)x;
    (void)y;
    const engine::Collider* area = m_UICollider.get();
    if (area == nullptr) {
        return true;
    }
    return studio::MCCollider::IsTouchCollider(uiCamera.get(), area);
}

// Finishes a spin without turning the wheel: it waits for the end of the frame and goes straight
// to OnComplete.
engine::Routine GameWheelBasePopup::ShowSpinWheelEffect(int dir) {
    (void)dir;
    co_yield engine::WaitForEndOfFrame{};
    OnComplete();
}

// Needs the 3D wheel to exist still, so CloseBtnClick calls it before destroying the wheel.
void GameWheelBasePopup::Stop3DRender() {
    if (SpinWheel3DCollider) {
        if (auto* camera = SpinWheel3DCollider->GetComponentInChildren<engine::Camera>(true)) {
            camera->set_targetTexture(nullptr);
        }
    }
    if (engine::RawImage* picture = render3DUi.get()) {
        picture->gameObject()->SetActive(false);
    }
}

// Gives the point relative to the centre of the UI wheel. The drag code needs this, because the
// sign of WheelCrossZ tells the turning direction around the origin.
engine::Vector2 GameWheelBasePopup::TouchPoint(engine::Vector2 screen) const {
    engine::Vector2 p = screen;
    if (const engine::Camera* camera = uiCamera.get()) {
        const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
        p = {world.x, world.y};
    }
    if (const engine::Transform* ui = spinUITransform.get()) {
        const engine::Vector3 c = ui->position();
        p = {p.x - c.x, p.y - c.y};
    }
    return p;
}

// Adds up the chances in slot order and returns the first slot whose running sum reaches the roll.
// With chances 10, 20 and 70, a roll of 25 passes 10 and stops at 30, giving index 1; a roll of
// exactly 10 still gives index 0. If the sum stays below the roll, the last of the twelve slots is
// returned, even for a shorter wheel.
int GameWheelBasePopup::GetRandomIndex(const SpinWheelData& wheel, float roll) {
    float sum = 0.0f;
    int index = 0;
    for (const auto& [key, item] : wheel) {
        sum += item.chance;
        if (roll <= sum) {
            return index;
        }
        ++index;
    }
    return GameSpinDatasGLD::kSlotCount - 1;
}

int GameWheelBasePopup::GetRandomIndex() {
    // The roll runs from 0 to 100, so the chances are read as percentages.
    return GetRandomIndex(datas, engine::Random::Range(0.0f, 100.0f));
}

void GameWheelBasePopup::SetDebugTarget(int target) {
    const int count = static_cast<int>(datas.size());
    // Also protects the clamp below, whose upper limit must not be less than 1.
    if (count <= 0) {
        engine::Debug::LogError("GameWheelBasePopup->SetDebugTarget: the wheel has no prizes");
        m_DebugTarget = 0;
        return;
    }
    // Targets count from 1, because 0 means that no target is set. On twelve slots a target of 15
    // becomes 12.
    m_DebugTarget = std::clamp(target, 1, count);
}

void GameWheelBasePopup::GenrateRandomData() {
    const int count = static_cast<int>(datas.size());
    // A set target takes effect only while the global debug switch is on. It is limited again
    // because datas may have changed since it was set; target 3 gives itemNumber 2.
    if (m_DebugTarget > 0 && count > 0 && studio::DebugSettings::IsGlobalOn()) {
        itemNumber = std::min(m_DebugTarget, count) - 1;
        return;
    }
    itemNumber = GetRandomIndex();
}

void GameWheelBasePopup::OnWheelButtonClick() {
    if (!isCanClickSpin) {
        return;
    }
    // Cleared before the virtual call, so that an override which refuses the spin can set it back
    // to true.
    isCanClickSpin = false;
    if (spinning) {
        return;
    }
    OnSpinWheel(1);
    // Button spins use curve 2 or 3, drag spins 0 or 1. Setting this after OnSpinWheel is early
    // enough, as SpinTheWheel reads it after its first wait.
    rotateType = engine::Random::value() > 0.5f ? 2 : 3;
}

namespace {
// Positive when b lies counter-clockwise from a, as with (1, 0) and (0, 1), which give 1.
float WheelCrossZ(engine::Vector2 a, engine::Vector2 b) {
    return a.x * b.y - a.y * b.x;
}
float WheelDistance(engine::Vector2 a, engine::Vector2 b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}
} // namespace

void GameWheelBasePopup::OnBeginDrag(engine::PointerEventData& eventData) {
    if (!isCanClickSpin || spinning) {
        return;
    }
    const engine::Vector2 p = TouchPoint(eventData.position());
    if (!CheckInSpinWheel(p.x, p.y)) {
        return;
    }
    isDrag = true;
    startPoint = p;
    originPoint = startPoint;
    OnDragStart();
}

void GameWheelBasePopup::OnDrag(engine::PointerEventData& eventData) {
    if (!isCanClickSpin || spinning || !isDrag) {
        return;
    }
    const engine::Vector2 p = TouchPoint(eventData.position());
    // Follows the finger even off the wheel, while startPoint moves on only over the wheel.
    // OnEndDrag compares the release with this last position.
    originPoint = p;
    if (!CheckInSpinWheel(p.x, p.y)) {
        return;
    }
    // The step grows with the distance moved and the frame time, and takes its sign from the
    // direction around the centre.
    const float turn = WheelDistance(p, startPoint) * engine::Time::deltaTime() * speed;
    RotateSpinWheel(wheelAngle + (WheelCrossZ(startPoint, p) >= 0.0f ? turn : -turn));
    startPoint = p;
}

void GameWheelBasePopup::OnEndDrag(engine::PointerEventData& eventData) {
    if (!isCanClickSpin || spinning || !isDrag) {
        return;
    }
    isDrag = false;
    const engine::Vector2 p = TouchPoint(eventData.position());
    // Measures the movement since the last drag event, not the whole drag. A finger that has come
    // to rest before it lifts therefore leaves the wheel where it was dragged.
    if (WheelDistance(p, originPoint) < 0.1f) {
        return;
    }
    // Clockwise movement gives direction 1, which turns the angle down. Anything else gives 0,
    // which turns it up, so the spin carries on the way the finger moved.
    OnSpinWheel(WheelCrossZ(originPoint, p) < 0.0f ? 1 : 0);
    rotateType = engine::Random::value() > 0.5f ? 0 : 1;
}

void GameWheelBasePopup::OnSpinWheel(int direction) {
    isCanClickSpin = false;
    spinning = true;
    // Keeps the index inside m_AngleArray.
    const int slot = std::clamp(itemNumber, 0, GameSpinDatasGLD::kSlotCount - 1);
    const float turns = 360.0f * static_cast<float>(randomCircleCount);
    // Both directions stop at the slot's angle plus whole circles. For an angle of 60 and 5
    // circles, direction 0 gives 60 + 1800 = 1860 and the other gives 60 - 1800 - 360 = -2100,
    // which is also 60 on the circle. The extra circle makes up for the slot's positive angle,
    // which shortens a backward turn.
    const float target = m_AngleArray[slot] + (direction == 0 ? turns : -turns - 360.0f);
    spinCoroution = StartCoroutine(SpinTheWheel(static_cast<float>(randomTime), target), "SpinTheWheel");
}

engine::Routine GameWheelBasePopup::SpinTheWheel(float time, float maxAngle) {
    // The duration follows from the target angle and replaces the value passed in: 1860 degrees at
    // a speed of 600 take 3.1 seconds. A speed of 0 skips the loop, and the wheel goes straight to
    // its target.
    time = rotateSpeed > 0.0f ? std::fabs(maxAngle) / rotateSpeed : 0.0f;
    const float a0 = wheelAngle;
    const float delta = maxAngle - a0;
    co_yield engine::WaitForEndOfFrame{};
    // rotateType is checked against the number of curves, and a curve without keys counts as
    // missing. Both cases use the formula in the loop, which at half the time has covered 0.75 of
    // the way.
    const engine::AnimationCurve* curve =
        rotateType >= 0 && rotateType < static_cast<int>(animationCurves.size()) &&
                animationCurves[static_cast<std::size_t>(rotateType)].length() > 0
            ? &animationCurves[static_cast<std::size_t>(rotateType)]
            : nullptr;
    float t = 0.0f;
    while (t < time) {
        const float x = t / time;
        // Without the template's curve a quadratic ease-out stands for it.
        const float done = curve != nullptr ? curve->Evaluate(x) : 1.0f - (1.0f - x) * (1.0f - x);
        RotateSpinWheel(a0 + done * delta);
        if (engine::CanvasGroup* blur = blurUi.get()) {
            blur->set_alpha(blurCurve.length() > 0 ? blurCurve.Evaluate(x) : 0.0f);
        }
        // Steps with the physics, so the needle's rigid body meets the wheel at each physics step.
        co_yield engine::WaitForFixedUpdate{};
        t += engine::Time::fixedDeltaTime();
    }
    if (engine::CanvasGroup* blur = blurUi.get()) {
        blur->set_alpha(0.0f);
    }
    if (needleCollider) {
        if (auto* body = needleCollider->gameObject()->GetComponent<engine::Rigidbody>()) {
            // Strong damping brings the needle to rest once the wheel has stopped.
            body->set_angularDrag(50.0f);
        }
    }
    // The loop ends before x reaches 1, and a curve need not end at 1 either. This puts the wheel
    // exactly on the slot.
    RotateSpinWheel(a0 + delta);
    OnComplete();
}

void GameWheelBasePopup::OnComplete() {
    StartCoroutine(DelayComplete(), "DelayComplete");
}

engine::Routine GameWheelBasePopup::DelayComplete() {
    co_yield engine::WaitForSeconds{1.0f};
    // The flag stays on through the one-second wait, so a close in that time still shows the
    // reward from CloseBtnClick.
    spinning = false;
    isHideUI = true;
    ShowRewardPopup();
}

// Displays awardName and awardValue and grants nothing itself, so a popup that cannot be shown
// costs the player only the display.
void GameWheelBasePopup::ShowRewardPopup() {
    ComPopupManager* manager = ComPopupManager::Instance();
    ComPopupBase* shown = manager ? manager->ShowPopupWithBase(kRewardPopup, PrePopHideType::NotHide) : nullptr;
    auto* reward = dynamic_cast<SpinWheelRewardPopup*>(shown);
    if (reward == nullptr) {
        engine::Debug::LogError("GameWheelBasePopup: the reward popup [" + std::string(kRewardPopup) +
                                "] could not be shown; the reward was granted already");
        return;
    }
    m_RewardPopup = engine::Ref<ComPopupBase>(reward);
    reward->isHideUI = isHideUI;
    reward->PopInit(awardName, awardValue);
    // A destroyed wheel has nothing left to do when the reward closes, so it does not subscribe.
    if (_isDestroyed) {
        return;
    }
    engine::Ref<GameWheelBasePopup> self(this);
    reward->onClose.Subscribe([self](ComPopupBase* popup) {
        // Two conditions guard the callback: the wheel must still exist, and it must still be
        // listening. HideUis switches the second one off.
        if (GameWheelBasePopup* wheel = self.get(); wheel != nullptr && wheel->_rewardListening) {
            wheel->OnRewardClose(popup);
        }
    });
    _rewardListening = true;
}

void GameWheelBasePopup::OnRewardClose(ComPopupBase* popup) {
    (void)popup;
    _rewardListening = false;
    m_RewardPopup = {};
    if (_isDestroyed) {
        return;
    }
    auto record = Record();
    // A premium wheel with spins left starts over in the same popup. Other wheels, and a premium
    // wheel without spins, close after a delay.
    if (isPremiumWheelPopup && record && record->SpinPremiumCount() > 0) {
        isCanClickSpin = true;
        ReStart();
        return;
    }
    StartCoroutine(DelayClosePopup(), "DelayClosePopup");
}

engine::Routine GameWheelBasePopup::DelayClosePopup() {
    co_yield engine::WaitForSeconds{1.5f};
    // A virtual call, so a derived class runs its own closing sequence here.
    CloseBtnClick();
}

void GameWheelBasePopup::CloseBtnClick() {
    ComPopupBase::CloseBtnClick();
    // Done ahead of ShowRewardPopup further down, which copies isHideUI to the reward popup.
    if (isPremiumWheelPopup) {
        isHideUI = false;
    }
    for (ComUiBarBase* bar :
         {WheelBar<UiXpControl>(), WheelBar<UiEnergyControl>(), WheelBar<UiCoinControl>(), WheelBar<UiDiamondControl>()}) {
        if (bar != nullptr) {
            bar->ShowUiAtPosY(0.0f);
        }
    }
    // The turn must end before the wheel object is destroyed, or it would run on and call
    // OnComplete for a closed popup.
    if (!spinCoroution.IsFinished()) {
        StopCoroutine(spinCoroution);
    }
    Stop3DRender();
    if (SpinWheel3DCollider) {
        engine::Object::Destroy(SpinWheel3DCollider.get());
        SpinWheel3DCollider = {};
    }
    if (spinning) {
        // Closed mid-spin: the reward was granted already, so it shows at once.
        spinning = false;
        ShowRewardPopup();
    }
}

void GameWheelBasePopup::HideUis() {
    // Listening ends first, so a reward popup that closes later no longer restarts or closes this
    // wheel.
    _rewardListening = false;
    m_RewardPopup = {};
    ComPopupBase::HideUis();
}

void GameWheelBasePopup::Update() {
    if (engine::Button* button = spinBtn.get()) {
        engine::Animation* anim = m_SpinBtnAnim.get();
        // Comparing with the button's own state makes each branch run once per change, not on each
        // frame. The scale is reset because the animation can be cut off at any size.
        if (!isCanClickSpin && button->enabled()) {
            button->transform()->set_localScale({1.0f, 1.0f, 1.0f});
            button->set_enabled(false);
            if (anim != nullptr) {
                anim->set_enabled(false);
            }
        } else if (isCanClickSpin && !button->enabled()) {
            button->set_enabled(true);
            button->transform()->set_localScale({1.0f, 1.0f, 1.0f});
            if (anim != nullptr) {
                anim->set_enabled(true);
                anim->Play(kSpinEffectAnim);
            }
        }
    }
    OnUpdate();
    // Repeated here because physics can still move the needle in frames where RotateSpinWheel is
    // not called.
    if (needleCollider && needleUITransform) {
        needleUITransform->set_localEulerAngles(needleCollider->localEulerAngles());
    }
}

void GameWheelBasePopup::OnDestroy() {
    _isDestroyed = true;
    // Covers a popup destroyed without a normal close. CloseBtnClick empties the reference, so the
    // wheel is not destroyed twice.
    if (SpinWheel3DCollider) {
        engine::Object::Destroy(SpinWheel3DCollider.get());
        SpinWheel3DCollider = {};
    }
    ComPopupBase::OnDestroy();
}

} // namespace game

HF_REGISTER_COMPONENT(game::GameWheelBasePopup)
