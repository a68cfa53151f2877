#pragma once
// UiPowerBarBase: the base of the rider-power and horse-power bars, the fuel of training and
// competitions. Each shows one record value and counts to it as the coin bar does; a player short
// of power is sent to where it is earned (the feed-first popup for the picnic or the feeding), and
// the check with a result action pays at once when the power suffices. The bars slide sideways.
// Injected views owned by the engine; main thread.

#include "game/ui/ComUiBarBase.h"
#include "runtime/base/FreshOnCopy.h"
#include "studio/core/scenes/MirraSceneID.h"

namespace game {

// What a UiPowerBarBase holds once it runs; a clone of its template starts without it.
struct UiPowerBarBaseRun {
    int curPowerValue = 0;
    int powerToValue = 0;
    bool isEffecting = false;
    std::string valueText;
};

struct UiPowerBarBaseHeld {
    inject::ListenerId _priceListener = 0;
    bool _listening = false;
};

class UiPowerBarBase : public ComUiBarBase,
                       public base::FreshOnCopyFields<UiPowerBarBaseRun>,
                       private base::FreshOnCopyFields<UiPowerBarBaseHeld> {
    HF_INJECTABLE(UiPowerBarBase, ComUiBarBase);

public:
    static constexpr float kCountTime = kCountSeconds;

    UiPowerBarBase() = default;
    UiPowerBarBase(const UiPowerBarBase&) = default;

    // Adds to the record value and saves (on the map the cross-device copy too).
    void AddValueForSave(int pValue) override;
    // Counts to the record value (the amount is not used).
    void AddValueForEffect(int pValue) override;
    // True when the power suffices; when short, opens the feed-first popup and answers false.
    bool CheckHaveEnoughValue(int pValue, bool pHideBeforePopup) override;
    // Checks and pays: short, the feed-first popup opens and the answer is 0; enough, the power is
    // taken at once (saved, counted down) and the answer is 1. The caller must not pay again.
    void CheckHaveEnoughValue(int pValue, const std::function<void(int)>& pResultAc,
                              bool pHideBeforePopup) override;
    bool isShowingEffect() const override;
    void RefreshValue() override;
    void ShowUiAtPosY(float seconds, std::function<void()> pEndAc = nullptr) override;
    void HideUiAtPosY(float seconds, std::function<void()> pEndAc = nullptr) override;

    // Starts the count to the record value; a running count is stopped first.
    void UpdatePriceEvent();

protected:
    // The scene where the bar's power is earned.
    virtual studio::MirraSceneID FeedScene() const = 0;
    void Start() override;
    void OnRegister() override;
    void OnUnRegister() override;

private:
    void Show(int value);
    void StopCount();
};

} // namespace game
