#pragma once
// GameWheelBasePopup: what the wheels of fortune share: twelve slots, a weighted roll decided before
// the wheel moves, a spin of several turns that ends with the rolled slot under the needle, then the
// reward popup (SpinWheelRewardPopup) and the close or, on a premium wheel with spins left, the next
// spin. The daily and premium wheels derive from it and decide when the roll happens and how the
// reward is granted; the base grants nothing. Owned by the engine; it lives on the popup stack.
//
// Headless, the wheel is one angle (the 3D wheel and the UI wheel show the same); it turns once per
// fixed step along the chosen speed curve.

#include "game/store/wheels/GameSpinDatasGLD.h"
#include "game/store/wheels/SpinWheelItem.h"
#include "game/ui/ComPopupBase.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/ui/EventInterfaces.h"
#include "runtime/engine/routines/Routine.h"

#include <array>
#include <string>
#include <vector>

namespace game {

class GameRecordStateModel;

class GameWheelBasePopup : public ComPopupBase,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
    HF_COMPONENT(GameWheelBasePopup, "game::GameWheelBasePopup")
public:
    static constexpr const char* kRewardPopup = "SpinWheelRewardPopup";

    GameWheelBasePopup() = default;
    GameWheelBasePopup(const GameWheelBasePopup& other);

    // --- Template settings ---
    int randomCircleCount = 4;
    int randomTime = 9;
    float rotateSpeed = 130.0f;
    float speed = 1000.0f;
    bool isPremiumWheelPopup = false;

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
    // The slot views' texts, in slot order.
    std::vector<std::string> m_ItemList;

    virtual void InitAngleArray();
    virtual void InitUIs(const SpinWheelData& wheel);
    // The view of one slot; headless, its text ("+" and the amount shown).
    virtual std::string CreateWheelItem(const SpinWheelItem& item, int index);
    virtual void OnWheelButtonClick();
    virtual void GenrateRandomData();
    // Starts the spin towards itemNumber (the base does not roll).
    virtual void OnSpinWheel(int direction);
    // The wheel stopped: the reward popup opens 1 s later.
    virtual void OnComplete();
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

    void CloseBtnClick() override;
    void HideUis() override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    static std::shared_ptr<GameRecordStateModel> Record();
    // The reward popup, shown over the wheel (it only shows: the wheel granted the reward already).
    void ShowRewardPopup();
    engine::Routine SpinTheWheel(float time, float maxAngle);
    engine::Routine DelayComplete();
    engine::Routine DelayClosePopup();

    bool _isDestroyed = false;
    engine::Coroutine spinCoroution;
    bool _rewardListening = false;
    int m_DebugTarget = 0;
};

} // namespace game
