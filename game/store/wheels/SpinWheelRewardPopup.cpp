/*
 * Runs the prize display as one timed coroutine. PopInit stores the prize and starts
 * DelayClosePopup, which waits, lets the matching heads-up bar count the amount, waits again and
 * closes the popup. The bar is chosen by the prize's type name. Whether it is put away afterwards
 * hangs on isHideUI, which the popup-closed signal can clear while the coroutine is still waiting.
 */
#include "game/store/wheels/SpinWheelRewardPopup.h"

#include "game/core/GameGoodsConfig.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/hud/UiHorsePowerControl.h"
#include "game/progress/hud/UiJumpControl.h"
#include "game/progress/hud/UiRiderPowerControl.h"
#include "game/progress/hud/UiSiloControl.h"
#include "game/progress/hud/UiSpeedControl.h"
#include "game/progress/hud/UiStaminaControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/store/wheels/GameWheelBasePopup.h"
#include "game/store/wheels/GameWheelDataControl.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/scenes/MirraSceneSignals.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {
// Held in the engine world's own store instead of a plain static, so a scale set in one world does
// not reach another.
struct RewardFlyState {
    engine::Vector3 flyUiScale = engine::Vector3::one();
};

// The names must match exactly: "XP" is a currency here, "SpeedXp" is not.
bool IsCurrency(const std::string& type) {
    return type == "Coin" || type == "XP" || type == "Energy" || type == "Gem";
}
} // namespace

engine::Vector3 SpinWheelRewardPopup::flyUiScale() {
    return studio::detail::World<RewardFlyState>().flyUiScale;
}

void SpinWheelRewardPopup::set_flyUiScale(engine::Vector3 scale) {
    studio::detail::World<RewardFlyState>().flyUiScale = scale;
}

void SpinWheelRewardPopup::PopInit(const std::string& type, int value) {
    awardName = type;
    awardValue = value;
    RewardCountText = "+" + std::to_string(value);
    StartCoroutine(DelayClosePopup(), "DelayClosePopup");
}

// With the default delay of 2 seconds the popup closes about 3.25 seconds after PopInit: 2 before
// the bar counts and 1.25 after it.
engine::Routine SpinWheelRewardPopup::DelayClosePopup() {
    co_yield engine::WaitForSeconds{static_cast<float>(delayCloseTime)};
    // For a currency the flag is left as it stands, so that a PopupClose which came during the
    // first wait still counts.
    if (!IsCurrency(awardName)) {
        isHideUI = true;
    }
    set_flyUiScale(engine::Vector3(1.5f, 1.5f, 1.5f));
    // Headless, the icon lands at once: the bar counts up what the wheel saved already.
    if (ComUiBarBase* bar = GetFlyToUiBar(awardName)) {
        bar->ShowUiAtTopLayer();
        bar->AddValueForEffect(awardValue);
        bar->ShakeScale();
    }
    co_yield engine::WaitForSeconds{1.25f};
    // The bar is looked up again because it may have gone during the wait; the pointer used before
    // the co_yield must not be carried over it.
    if (ComUiBarBase* bar = GetFlyToUiBar(awardName); bar != nullptr && isHideUI) {
        // The callback can run after this coroutine has ended, so it holds a Ref and does nothing
        // once the bar is gone.
        engine::Ref<ComUiBarBase> ref(bar);
        bar->HideUiAtPosY(0.25f, [ref] {
            if (ComUiBarBase* b = ref.get()) {
                b->HideUiAtLowLayer(ComUiBarBase::kDefaultLayer);
            }
        });
    }
    ClosePopup();
}

// Fixed names are tried first, then the goods config; a type known to neither falls through to the
// XP bar.
ComUiBarBase* SpinWheelRewardPopup::GetFlyToUiBar(const std::string& type) {
    if (type == "Coin") return UiCoinControl::instance();
    if (type == "Gem") return UiDiamondControl::instance();
    if (type == "Energy") return UiEnergyControl::instance();
    if (type == "XP") return UiXpControl::instance();
    if (type == "SpeedXp") return UiSpeedControl::instance();
    if (type == "StaminaXp") return UiStaminaControl::instance();
    if (type == "JumpXp") return UiJumpControl::instance();
    if (type == "HorsePower") return UiHorsePowerControl::instance();
    if (type == "RiderPower") return UiRiderPowerControl::instance();
    if (GameGoodsConfig::GetObjectType(type) == "GoodsType") {
        return UiSiloControl::instance();
    }
    return UiXpControl::instance();
}

// With a "Coin" prize, the closing of "PremiumWheelPopup" keeps the coin bar up, while that of
// "SpinWheelPopup" changes nothing. It has an effect only until DelayClosePopup reads the flag
// after its second wait.
void SpinWheelRewardPopup::PopupClose(const std::string& popupKey) {
    if (GameWheelDataControl::IsPopupPath(popupKey) && IsCurrency(awardName)) {
        isHideUI = false;
    }
}

void SpinWheelRewardPopup::ShowUis() {
    if (isShow) {
        return;
    }
    // Set before the base call, so a nested call returns at once as well.
    isShow = true;
    ComPopupBase::ShowUis();
}

void SpinWheelRewardPopup::AddListeners() {
    ComPopupBase::AddListeners();
    // The flag keeps repeated calls from adding a second listener. Without a signal it stays
    // false, and a later call can try again.
    if (auto signal = studio::MirraRoot::TryGetInstance<studio::MirraPopupClosedSignal>(); signal && !_closedListening) {
        engine::Ref<SpinWheelRewardPopup> self(this);
        _closedListener = signal->AddListener([self](const std::string& key) {
            if (SpinWheelRewardPopup* popup = self.get()) {
                popup->PopupClose(key);
            }
        });
        _closedListening = true;
    }
}

void SpinWheelRewardPopup::RemoveListeners() {
    if (_closedListening) {
        if (auto signal = studio::MirraRoot::TryGetInstance<studio::MirraPopupClosedSignal>()) {
            signal->RemoveListener(_closedListener);
        }
        // Cleared even when the signal is gone already, so the next AddListeners registers anew.
        _closedListening = false;
    }
    ComPopupBase::RemoveListeners();
}

} // namespace game

HF_REGISTER_COMPONENT(game::SpinWheelRewardPopup)

HF_TEMPLATE(game::GameWheelBasePopup::kRewardPopup, [] {
    auto* root = engine::GameObject::Create(game::GameWheelBasePopup::kRewardPopup);
    root->AddComponent<game::SpinWheelRewardPopup>();
    return root;
})
