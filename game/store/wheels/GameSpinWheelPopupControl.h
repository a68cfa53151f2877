#pragma once
// GameSpinWheelPopupControl: the daily spin wheel popup (template "SpinWheelPopup", shipped in an
// on-demand level pack): one free spin per wheel cycle. The reward is granted and the cycle passes
// to the premium wheel the moment the spin starts, in one save of the game record, so a spin
// interrupted in any way counts once and pays once. Closing after a spin hands over to the premium
// wheel. Owned by the engine; it lives on the game's popup stack.

#include "game/store/wheels/GameWheelBasePopup.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
} // namespace engine

namespace game {

// What a GameSpinWheelPopupControl holds once it runs; a clone of its template starts without it.
struct GameSpinWheelPopupControlRun {
    bool m_InClosePopup = false;
    // The premium popup the closing sequence opened (empty when none).
    engine::Ref<ComPopupBase> m_PremiumPopup;
};

class GameSpinWheelPopupControl : public GameWheelBasePopup,
                                  public base::FreshOnCopyFields<GameSpinWheelPopupControlRun> {
    HF_COMPONENT(GameSpinWheelPopupControl, "game::GameSpinWheelPopupControl")
public:
    // The popup's template name, which is also its popup key.
    static constexpr const char* kTemplateName = "SpinWheelPopup";
    static constexpr const char* CheckDayKey = "SpinWheelCheckDayKey";
    static constexpr const char* kHandTipKey = "SpinWheelHandTip";
    // The avatar's state at the stop; the popup's close animation; where the horse walks off to as
    // the popup closes, and in what time.
    static constexpr const char* kHappyState = "wheel_happy";
    static constexpr const char* kCloseState = "spinwheel_out";
    static constexpr float kAvatarExitX = -4.0f;
    static constexpr float kAvatarExitSeconds = 0.6f;

    GameSpinWheelPopupControl() = default;
    GameSpinWheelPopupControl(const GameSpinWheelPopupControl&) = default;

    engine::Ref<engine::GameObject> handTip;
    engine::Ref<engine::GameObject> mask;
    // Hidden when the closing sequence starts, so it is not pressed again.
    engine::Ref<engine::GameObject> closeBtn;

    // Grants one daily reward: coins, gems and energy into the wallet (energy may pass its maximum,
    // the bars count up when the reward flies), any other name into the goods without the silo check.
    static void AddAward(const std::string& name, int count);
    // The closing sequence; with isShowPopup the premium wheel follows.
    void PlayAnimation(bool isShowPopup);

    void OnSpinWheel(int direction) override;
    void OnComplete() override;
    void OnDragStart() override;
    void CloseBtnClick() override;

    void Start() override;

private:
    engine::Routine ClosingSequence(bool isShowPopup);
};

} // namespace game
