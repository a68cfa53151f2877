#pragma once
// UiDiamondControl: the heads-up bar of gems (the record's `diamond`). Like the coin bar it only
// shows the record value, counting to it when a reward lands, after a spend and when prices change;
// a second count started during one runs beside it and the later one leaves the latest value. The
// registered bar is instance(); injected view owned by the engine, main thread.

#include "game/ui/ComUiBarBase.h"
#include "runtime/base/FreshOnCopy.h"

namespace engine {
class Animator;
}

namespace game {

// What a UiDiamondControl holds once it runs; a clone of its template starts without it.
struct UiDiamondControlRun {
    int curDiamondValue = 0;
    int diamondToValue = 0;
    bool isEffecting = false;
    int runningCounts = 0;
    std::string valueText;
    engine::Ref<engine::Animator> iconAnim;
};

struct UiDiamondControlHeld {
    int _priceListener = -1;
    bool _listening = false;
};

class UiDiamondControl : public ComUiBarBase,
                         public base::FreshOnCopyFields<UiDiamondControlRun>,
                         private base::FreshOnCopyFields<UiDiamondControlHeld> {
    HF_COMPONENT(UiDiamondControl, "game::UiDiamondControl")
    HF_INJECTABLE(UiDiamondControl, ComUiBarBase);

public:
    static constexpr float kCountTime = kCountSeconds;

    UiDiamondControl() = default;
    UiDiamondControl(const UiDiamondControl&) = default;

    // The bar on screen, or null.
    static UiDiamondControl* instance() { return InstanceOf<UiDiamondControl>(); }
    std::string FlyType() const override { return "Gem"; }

    // Adds to the record's gems and saves (on the map the cross-device copy too).
    void AddValueForSave(int pValue) override;
    void AddValueForEffect(int pValue) override;
    // True when the record holds the gems; when short, opens the store on its gems section (hide
    // type HideGrayBg whatever pHideBeforePopup says) and answers false.
    bool CheckHaveEnoughValue(int pValue, bool pHideBeforePopup) override;
    // Answers 1 or 0 at once and opens nothing.
    void CheckHaveEnoughValue(int pValue, const std::function<void(int)>& pResultAc,
                              bool pHideBeforePopup) override;
    // Gems at least the amount; opens nothing (a purchase confirmation handles the shortage).
    bool CheckHaveEnoughValueNoShowStore(int pValue);
    // A count runs or an icon bound for the bar still flies.
    bool isShowingEffect() const override;
    void RefreshValue() override;
    // Shows the number at once, leaving the count's target (a grant effect shows the old balance).
    void SetCurValue(int curValue);
    // The plus button and a tap on the bar: the store on its gems section, except while the
    // account-link reward shows its own grant.
    void ClickAddBtn();
    void ClickWholeBtn();
    void UpdatePriceEvent();

    // Whether the bar counts to the record value when it starts.
    bool updateUiOnStart = true;

protected:
    void Start() override;
    void OnRegister() override;
    void OnUnRegister() override;
    int ReadValue(GameRecordStateModel& record) override { return record.diamond(); }
    void WriteValue(GameRecordStateModel& record, int value) override { record.set_diamond(value); }

private:
    void Show(int value);
};

} // namespace game
