#pragma once
// UiEnergyControl: the heads-up energy bar (the record's `energy`): energy over the maximum with a
// fill and the countdown to the next regenerated point. A gain saved through the bar is capped at
// the larger of the record model's energyMax and the energy before it, so energy already above the
// maximum (bought or rewarded) is kept; AddValueForSaveNoLimite adds without a cap and is the one
// for purchased, promotional and reward energy. The registered bar is instance(); injected view
// owned by the engine, main thread.

#include "game/ui/ComUiBarBase.h"
#include "runtime/base/FreshOnCopy.h"

#include <string>

namespace engine {
class Animator;
}

namespace game {

// What a UiEnergyControl holds once it runs; a clone of its template starts without it.
struct UiEnergyControlRun {
    // What the bar shows: the fraction, "energy/max" and the countdown (visible only while regenerating).
    float curPercent = 0.0f;
    float fillAmount = 0.0f;
    std::string valueText;
    std::string oldTimeText;
    bool countdownVisible = false;
    bool isEffecting = false;
    // Icon animator; its bool "PlayEffect" is set while energy is low.
    engine::Ref<engine::Animator> iconAnim;
};

class UiEnergyControl : public ComUiBarBase, public base::FreshOnCopyFields<UiEnergyControlRun> {
    HF_COMPONENT(UiEnergyControl, "game::UiEnergyControl")
    HF_INJECTABLE(UiEnergyControl, ComUiBarBase);

public:
    static constexpr float kCountTime = kCountSeconds;
    // Below this energy the icon pulses.
    static constexpr int kLowEnergy = 10;

    UiEnergyControl() = default;
    UiEnergyControl(const UiEnergyControl&) = default;

    // The bar on screen, or null.
    static UiEnergyControl* instance() { return InstanceOf<UiEnergyControl>(); }
    std::string FlyType() const override { return "Energy"; }

    // Adds the amount within the cap and saves the record (on the map the cross-device copy too).
    void AddValueForSave(int pValue) override;
    // Adds the amount without the cap (the record keeps energy at 0 or more) and saves the record
    // (on the map the cross-device copy too).
    void AddValueForSaveNoLimite(int pValue) override;
    // The plus button and a tap on the bar: the store on its energy section.
    void ClickAddBtn();
    void ClickWholeBtn();
    // Counts the fill from the shown fraction to energy / maximum (the amount is not used).
    void AddValueForEffect(int pValue) override;
    // True when the record holds the energy. The energy shortage popup, where energy is bought, is
    // not part of the heads-up set: when short the check answers false (and 0) at once.
    bool CheckHaveEnoughValue(int pValue, bool pHideBeforePopup) override;
    void CheckHaveEnoughValue(int pValue, const std::function<void(int)>& pResultAc,
                              bool pHideBeforePopup) override;
    // A count runs or an icon bound for the bar still flies.
    bool isShowingEffect() const override;
    void RefreshValue() override;

    // "{0:D2}:{1:D2}:{2:D2}" of whole hours (beyond 24 too), minutes and seconds; 0 when negative.
    static std::string CountdownText(float seconds);
    // energy / maximum; a full bar when there is no maximum.
    static float Fraction(int energy, int energyMax);

    // The energy pack popup may open: the map allows it once its start-up is done and forbids it
    // when play on the map ends.
    bool canShowPackPopup = false;

protected:
    void Start() override;
    void OnUnRegister() override;
    int ReadValue(GameRecordStateModel& record) override { return record.energy(); }
    void WriteValue(GameRecordStateModel& record, int value) override { record.set_energy(value); }
    int Added(GameRecordStateModel& record, int amount) override;

private:
    void UpdateUis(float fraction);
    void BarTick();
    void UpdateCountdownHolder();
};

} // namespace game
