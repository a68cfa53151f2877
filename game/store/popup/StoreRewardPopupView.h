#pragma once
// StoreRewardPopupView: the store's reward popup ("StoreRewardPopup"): "+N" with the icon of what
// was bought or traded. A tap after its first 0.8 s closes it and sends the reward flying to the
// store's counter (StoreRewardCurve), which counts the bar up on landing; earlier taps only play
// the tap sound. Granting happened before it opened. Owned by the engine, on the popup stack.

#include "game/core/StoreRewardType.h"
#include "game/ui/ComPopupBase.h"
#include "runtime/engine/core/Ref.h"

#include <memory>
#include <string>

namespace game {

class GameStorePopup;
class StoreRewardCurve;
}

namespace studio {
class MirraTouchHold;
}

namespace game {

class StoreRewardPopupView : public ComPopupBase {
    HF_COMPONENT(StoreRewardPopupView, "game::StoreRewardPopupView")
public:
    static constexpr const char* kTemplatePath = "StoreRewardPopup";
    static constexpr float kClickDelay = 0.8f;
    // The full-screen tap area below the popup's root.
    static constexpr const char* kTapAreaName = "TapArea";

    // Opens the popup (hide type NotHide); none (logged) when it cannot open.
    static StoreRewardPopupView* Create();
    // "Gems", "Energy", "Coins" for Diamond, energy, Coin; "" otherwise.
    static std::string GetLoadName(StoreRewardType type);
    // The icon of a store row: the type's name and the row number, two digits ("Gems06").
    static std::string GetIconPath(StoreRewardType type, int row);

    void StoreRewardPopInit(GameStorePopup* store, StoreRewardType type, int rank, int count);
    // A tap or the back button.
    void CloseStorePopup();

    StoreRewardType rewardTypeRecord = StoreRewardType::None;
    int rewardCountRecord = 0;
    std::string rewardImg;
    std::string RewardCountText;
    bool allowClick = true;
    float timer = 0.0f;

    void Update() override;

protected:
    void Init() override;
    bool OnBackButtonPress() override;
    void ClickChildBtn(const std::string& buttonName) override;

private:
    void ShowStorePopGetReward();
    engine::Ref<GameStorePopup> gameStorePop;
    // Touch held from the accepted tap; the store's counter pulse lets it go.
    std::shared_ptr<studio::MirraTouchHold> _hold;
    bool _tapListening = false;
};

} // namespace game
