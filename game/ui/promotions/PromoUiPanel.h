#pragma once
// PromoUiPanel: the panel a promotion is delivered on: its own copies of the gem, coin and energy
// bars, of which only the promotion's currency shows. AddReward adds to the wallet through that bar
// (energy without its cap) and saves; ShowRewardEffect flies the reward to it. While it is shown
// it takes every press of the back key. Made from the template "ddna_push/PromoUiPanel" and kept
// across scene loads until the delivery destroys it; owned by the engine.

#include "framework/kernel/injection/GameView.h"
#include "framework/services/KernelServices.h"
#include "game/ui/ComUiBarBase.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

// What a PromoUiPanel holds once it shows a promotion; a clone of its template starts without it.
struct PromoUiPanelHeld {
    engine::Ref<game::ComUiBarBase> _currUiBar;
    std::string _currRewardType;
    int _currRewardValue = 0;
    std::shared_ptr<fw::IBackButtonService> _backButtonService;
    bool _listening = false;
};

class PromoUiPanel : public fw::GameView,
                     public fw::IBackButtonListener,
                     private base::FreshOnCopyFields<PromoUiPanelHeld> {
    HF_COMPONENT(PromoUiPanel, "platform::PromoUiPanel")
    HF_INJECTABLE(PromoUiPanel, fw::GameView);

public:
    PromoUiPanel() = default;
    PromoUiPanel(const PromoUiPanel&) = default;

    // "Gem", "Coin" or "Energy"; any other kind shows every bar and has no current one.
    void Init(const std::string& rewardType);
    // False when the panel has no bar for the reward: the caller grants it another way.
    bool AddReward(int value);
    void ShowRewardEffect(std::function<void()> endAction);
    bool HasCurrentBar() const { return static_cast<bool>(_currUiBar); }
    // The game record the current bar saves into; none without a current bar.
    std::shared_ptr<game::GameRecordStateModel> RecordOfBar() const {
        const game::ComUiBarBase* bar = _currUiBar.get();
        return bar != nullptr ? bar->recordStateModel : nullptr;
    }

    void SubscribeToBackButtonEvent() override;
    void UnSubscribeFromBackButtonEvent() override;
    bool HandleBackButtonPress() override { return true; }

    engine::Ref<game::ComUiBarBase> diamondBar;
    engine::Ref<game::ComUiBarBase> coinBar;
    engine::Ref<game::ComUiBarBase> energyBar;

    void OnDestroy() override;
};

} // namespace game
