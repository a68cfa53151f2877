#pragma once
// UiCoinControl: the heads-up bar of coins (the record's `coinNum`). The bar never holds the
// authoritative value: the number on screen counts towards the record value when a reward lands,
// after a spend and whenever prices change (the studio price signal). The registered bar is
// instance(); injected view owned by the engine, main thread.

#include "game/progress/hud/ComUiBarBase.h"

namespace engine {
class Animator;
}

namespace game {

// Whether a count from the number on screen to the target plays the counter sound: every gain, and
// drops of 50 or more; small spends count silently.
bool CountPlaysSound(long long shown, long long target);

class UiCoinControl : public ComUiBarBase {
    HF_COMPONENT(UiCoinControl, "game::UiCoinControl")
    HF_INJECTABLE(UiCoinControl, ComUiBarBase);

public:
    static constexpr float kCountTime = 0.5f;
    static constexpr const char* kCounterSound = "Coin Counter new";

    UiCoinControl() = default;
    UiCoinControl(const UiCoinControl& other) : ComUiBarBase(other) {}

    // The bar on screen, or null.
    static UiCoinControl* instance() { return InstanceOf<UiCoinControl>(); }
    std::string FlyType() const override { return "Coin"; }

    // Counts the number on screen to the record value (the amount is not used).
    void AddValueForEffect(int pValue) override;
    // True when the record holds the coins. When short, the coin shortage popup is the way to get
    // more; it is not part of the heads-up set, so the check answers false (and 0) at once.
    bool CheckHaveEnoughValue(int pValue, bool pHideBeforePopup) override;
    void CheckHaveEnoughValue(int pValue, const std::function<void(int)>& pResultAc,
                              bool pHideBeforePopup) override;
    // A count runs or an icon bound for the bar still flies.
    bool isShowingEffect() const override;
    void RefreshValue() override;

    // Starts the count to the record value; a running count is stopped and the new one starts from
    // the number on screen.
    void UpdatePriceEvent();

    // The number on screen now and the one the count is heading for.
    int curCoinValue = 0;
    int coinToValue = 0;
    bool isEffecting = false;
    // The text shown ("{0:F0}" of the number on screen).
    std::string valueText;
    // Icon animator; its state "PlayEffect" flashes on a gain.
    engine::Ref<engine::Animator> iconAnim;

protected:
    void Start() override;
    void OnRegister() override;
    void OnUnRegister() override;
    int ReadValue(GameRecordStateModel& record) override { return record.coinNum(); }
    void WriteValue(GameRecordStateModel& record, int value) override { record.set_coinNum(value); }

private:
    void Show(int value);
    void StopCount();
    int _priceListener = -1;
    bool _listening = false;
};

} // namespace game
