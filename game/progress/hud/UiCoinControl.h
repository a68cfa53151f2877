#pragma once
// UiCoinControl: the heads-up bar of coins (the record's `coinNum`). The bar never holds the
// authoritative value: the number on screen counts towards the record value when a reward lands,
// after a spend and whenever prices change (the studio price signal). The registered bar is
// instance(); injected view owned by the engine, main thread.

#include "game/ui/ComUiBarBase.h"
#include "runtime/base/FreshOnCopy.h"

namespace engine {
class Animator;
}

namespace game {

class ComCoinNotEnoughPopup;

// What a UiCoinControl holds once it runs; a clone of its template starts without it.
struct UiCoinControlRun {
    int curCoinValue = 0;
    int coinToValue = 0;
    bool isEffecting = false;
    std::string valueText;
    engine::Ref<engine::Animator> iconAnim;
};

struct UiCoinControlHeld {
    int _priceListener = -1;
    bool _listening = false;
};

class UiCoinControl : public ComUiBarBase,
                      public base::FreshOnCopyFields<UiCoinControlRun>,
                      private base::FreshOnCopyFields<UiCoinControlHeld> {
    HF_COMPONENT(UiCoinControl, "game::UiCoinControl")
    HF_INJECTABLE(UiCoinControl, ComUiBarBase);

public:
    static constexpr float kCountTime = kCountSeconds;

    UiCoinControl() = default;
    UiCoinControl(const UiCoinControl&) = default;

    // The bar on screen, or null.
    static UiCoinControl* instance() { return InstanceOf<UiCoinControl>(); }
    std::string FlyType() const override { return "Coin"; }

    // Adds to the record's coins and saves (on the map the cross-device copy too).
    void AddValueForSave(int pValue) override;
    // Counts the number on screen to the record value (the amount is not used).
    void AddValueForEffect(int pValue) override;
    // True when the record holds the coins. When short, opens the coin shortage popup (hide type
    // HideAll when pHideBeforePopup, else HideGrayBg) for the whole price and answers false.
    bool CheckHaveEnoughValue(int pValue, bool pHideBeforePopup) override;
    // Enough: answers 1 at once. Short: the same popup answers when it closes (1 when the coins
    // were bought); without the popup the answer is 0 at once.
    void CheckHaveEnoughValue(int pValue, const std::function<void(int)>& pResultAc,
                              bool pHideBeforePopup) override;
    // The plus button and a tap on the bar: the store on its coins section.
    void ClickAddCoin();
    void ClickWholeBtn();
    // A count runs or an icon bound for the bar still flies.
    bool isShowingEffect() const override;
    void RefreshValue() override;

    // Starts the count to the record value; a running count is stopped and the new one starts from
    // the number on screen.
    void UpdatePriceEvent();

    // The number on screen now and the one the count is heading for.
    // The text shown ("{0:F0}" of the number on screen).
    // Icon animator; its state "PlayEffect" flashes on a gain.

protected:
    void Start() override;
    void OnRegister() override;
    void OnUnRegister() override;
    int ReadValue(GameRecordStateModel& record) override { return record.coinNum(); }
    void WriteValue(GameRecordStateModel& record, int value) override { record.set_coinNum(value); }

private:
    void Show(int value);
    void StopCount();
    ComCoinNotEnoughPopup* OpenShortagePopup(int pValue, bool pHideBeforePopup);
};

} // namespace game
