#pragma once
// GameWheelBasePopup: what the wheels of fortune share: twelve slots, a weighted roll decided before
// the wheel moves, a spin of several turns that ends with the rolled slot under the needle, then the
// reward popup (SpinWheelRewardPopup) and the close or, on a premium wheel with spins left, the next
// spin. The daily and premium wheels derive from it and decide when the roll happens and how the
// reward is granted; the base grants nothing. Owned by the engine; it lives on the popup stack.
//
// The wheel's angle (wheelAngle) is shown twice: by the 3D wheel ("SpinWheel3D", from the level
// packs; its camera renders into render3DUi) and by the UI wheel (spinUITransform); the 3D needle,
// knocked about by the wheel's pegs, is copied to the UI needle every frame. The wheel turns once per
// fixed step along the chosen speed curve of the template.

#include "game/store/wheels/GameSpinDatasGLD.h"
#include "game/store/wheels/SpinWheelItem.h"
#include "game/ui/ComPopupBase.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/AnimationCurve.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/engine/ui/EventInterfaces.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animation;
class Animator;
class Button;
class Camera;
class CanvasGroup;
class Collider;
class GameObject;
class RawImage;
class Transform;
} // namespace engine

namespace game {

class GameRecordStateModel;
class GameRoleControl;
class GameWheelItem;

// What the GameWheelBasePopup holds once it runs; a clone of its template starts without it.
struct GameWheelBasePopupRun {
    // --- State ---
    bool spinning = false;
    bool isCanClickSpin = true;
    bool isHideUI = true;
    float anglePerItem = 30.0f;
    std::array<float, GameSpinDatasGLD::kSlotCount> m_AngleArray{};
    int itemNumber = 0;
    std::string awardName;
    int awardValue = 0;
    SpinWheelData datas;
    int rotateType = 2;
    bool playAnimator = false;
    // The flick, in the wheel's plane with its centre at the origin.
    bool isDrag = false;
    engine::Vector2 startPoint;
    engine::Vector2 originPoint;
    // The wheel's z angle, degrees.
    float wheelAngle = 0.0f;
    engine::Ref<ComPopupBase> m_RewardPopup;
    // The slot views, in slot order.
    std::vector<engine::Ref<GameWheelItem>> m_ItemList;
    // The 3D wheel: the scene object, its wheel ("collider") and its needle ("needle").
    engine::Ref<engine::GameObject> SpinWheel3DCollider;
    engine::Ref<engine::Transform> spinCollider;
    engine::Ref<engine::Transform> needleCollider;
    engine::Ref<engine::Camera> uiCamera;
    // The avatar beside the 3D wheel: the record's horse on the daily wheel, its girl on the premium
    // wheels.
    engine::Ref<GameRoleControl> roleControl;
};

struct GameWheelBasePopupHeld {
    bool _isDestroyed = false;
    engine::Coroutine spinCoroution;
    bool _rewardListening = false;
    int m_DebugTarget = 0;
    engine::Ref<engine::Animation> m_SpinBtnAnim;
};

class GameWheelBasePopup : public ComPopupBase,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler,
                           public base::FreshOnCopyFields<GameWheelBasePopupRun>,
                           protected base::FreshOnCopyFields<GameWheelBasePopupHeld> {
    HF_COMPONENT(GameWheelBasePopup, "game::GameWheelBasePopup")
public:
    static constexpr const char* kRewardPopup = "SpinWheelRewardPopup";
    static constexpr const char* kWheel3D = "SpinWheel3D";
    static constexpr const char* kSpinEffectAnim = "spinEffect";
    // The chime when a wheel comes to rest.
    static constexpr const char* kStopSound = "chimes_after_wheel_stop";

    GameWheelBasePopup() = default;
    GameWheelBasePopup(const GameWheelBasePopup& other);

    // --- Template settings ---
    int randomCircleCount = 4;
    int randomTime = 9;
    float rotateSpeed = 130.0f;
    float speed = 1000.0f;
    bool isPremiumWheelPopup = false;
    // The fraction of the turn done at each normalised time: 0 and 1 serve flicks, 2 and 3 the spin
    // button. A missing curve eases out quadratically.
    std::vector<engine::AnimationCurve> animationCurves;
    // The motion blur overlay's opacity over the spin.
    engine::AnimationCurve blurCurve;
    engine::Ref<engine::CanvasGroup> blurUi;
    engine::Ref<engine::Button> spinBtn;
    engine::Ref<engine::Animator> wheelAnimator;
    engine::Ref<engine::Transform> itemParent;
    // The wheel's touch area.
    engine::Ref<engine::Collider> m_UICollider;
    engine::Ref<engine::GameObject> starParticle;
    // Shows what the 3D wheel's camera renders.
    engine::Ref<engine::RawImage> render3DUi;
    engine::Ref<engine::Transform> spinUITransform;
    engine::Ref<engine::Transform> needleUITransform;

    virtual void InitAngleArray();
    virtual void InitUIs(const SpinWheelData& wheel);
    // The view of one slot under the parent; the base makes a "spinWheelItem" showing the amount.
    virtual GameWheelItem* CreateWheelItem(const SpinWheelItem& item, int index, engine::Transform* parent);
    virtual void OnWheelButtonClick();
    virtual void GenrateRandomData();
    // Starts the spin towards itemNumber (the base does not roll).
    virtual void OnSpinWheel(int direction);
    // The wheel stopped: the reward popup opens 1 s later.
    virtual void OnComplete();
    // The stop's show: the avatar plays the state, the star effect shows, the chime sounds.
    void PlayStopEffects(std::string_view avatarState);
    void SetStarEffectShown(bool shown);
    virtual void OnRewardClose(ComPopupBase* popup);
    virtual void ReStart() {}
    virtual void OnUpdate() {}
    virtual void OnDragStart() {}

    // The flick: dragging turns the wheel; a release whose last step is at least 0.1 long spins it
    // the way it was flicked, a shorter one leaves it where it was dragged.
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    // The weighted roll: the first slot whose running sum of chances reaches the roll (0 to 100);
    // 11 when none does.
    static int GetRandomIndex(const SpinWheelData& wheel, float roll);
    int GetRandomIndex();
    // A tester's forced prize: every later spin of this popup stops on prize number target
    // (counted from 1, clamped to 1 to the current wheel's prize count) instead of its draw. Honoured
    // only in a development build with the debug settings on; 0 (the start) draws as usual.
    void SetDebugTarget(int target);
    int DebugTarget() const { return m_DebugTarget; }

    // The wheel at this z angle: the 3D wheel turns, the UI wheel and needle copy the 3D ones.
    void RotateSpinWheel(float angle);
    // The current touch is on the wheel's touch area (the coordinates are not used); without a touch
    // area any touch is.
    bool CheckInSpinWheel(float x, float y) const;
    // Waits to the end of the frame, then completes the spin.
    engine::Routine ShowSpinWheelEffect(int dir);
    // The 3D camera stops rendering into the popup and the picture is hidden.
    void Stop3DRender();
    // An object of the on-demand level packs, instantiated without a parent (the headless build ships
    // it with the program when no pack holds it); null, logged, when neither has it.
    static engine::GameObject* GenetateObj(const std::string& path);

    void CloseBtnClick() override;
    void HideUis() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    void Build3DWheel();
    void CreateAvatar(engine::Transform* parent);
    engine::Routine AvatarEntry();
    // The wheel's angle on the 3D and UI wheels.
    void ShowWheelAngle();
    engine::Vector2 TouchPoint(engine::Vector2 screen) const;
    static std::shared_ptr<GameRecordStateModel> Record();
    // The reward popup, shown over the wheel (it only shows: the wheel granted the reward already).
    void ShowRewardPopup();
    engine::Routine SpinTheWheel(float time, float maxAngle);
    engine::Routine DelayComplete();
    engine::Routine DelayClosePopup();
};

} // namespace game
