/*
 * Binds one promotion to one bar and pays it out there. Init must run first, since it picks the
 * bar that the other calls use; AddReward comes before ShowRewardEffect, because it notes the
 * amount the effect shows. The back-button listener taken in Init is given up in OnDestroy.
 */
#include "game/ui/promotions/PromoUiPanel.h"

#include "game/ui/ComFlyEffectTool.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "studio/core/modules/MirraRoot.h"

HF_REGISTER_COMPONENT(game::PromoUiPanel)

namespace game {

void PromoUiPanel::Init(const std::string& rewardType) {
    engine::Object::DontDestroyOnLoad(gameObject());
    _currRewardType = rewardType;
    const bool known = rewardType == "Gem" || rewardType == "Coin" || rewardType == "Energy";
    const std::pair<engine::Ref<game::ComUiBarBase>*, const char*> bars[] = {
        {&diamondBar, "Gem"}, {&coinBar, "Coin"}, {&energyBar, "Energy"}};
    for (auto& [bar, kind] : bars) {
        const bool mine = rewardType == kind;
        if (*bar) {
            (*bar)->gameObject()->SetActive(!known || mine);
        }
        if (mine) {
            _currUiBar = *bar;
        }
    }
    SubscribeToBackButtonEvent();
}

bool PromoUiPanel::AddReward(int value) {
    // Noted even when there is no bar and the call returns false.
    _currRewardValue = value;
    if (!_currUiBar) {
        return false;
    }
    // Promotional amounts go past a bar's cap (the energy bar's); other bars add as usual.
    _currUiBar->AddValueForSaveNoLimite(value);
    return true;
}

void PromoUiPanel::ShowRewardEffect(std::function<void()> endAction) {
    if (!_currUiBar) {
        if (endAction) {
            endAction();
        }
        return;
    }
    // The sixth argument turns saving off: AddReward has already stored the amount, and saving
    // here would grant it twice.
    game::ComFlyEffectTool::AddEffect(_currRewardType, transform()->position(), _currRewardValue, 0.0f, false,
                                      false, _currUiBar.get(), std::move(endAction));
}

void PromoUiPanel::SubscribeToBackButtonEvent() {
    // A repeated Init must not add the listener twice. When the service is absent the flag stays
    // false, so a later call tries again.
    if (_listening) {
        return;
    }
    _backButtonService = studio::MirraRoot::TryGetInstance<fw::IBackButtonService>();
    if (_backButtonService) {
        _backButtonService->AddListener(this);
        _listening = true;
    }
}

void PromoUiPanel::UnSubscribeFromBackButtonEvent() {
    if (_listening && _backButtonService) {
        _backButtonService->RemoveListener(this);
    }
    _listening = false;
}

void PromoUiPanel::OnDestroy() {
    UnSubscribeFromBackButtonEvent();
    fw::GameView::OnDestroy();
}

} // namespace game
