#pragma once
// UiSiloControl: the heads-up bar of the silo's used space against its capacity. It owns no value:
// it follows the silo module, jumping to the new used space when goods are taken out and to the new
// capacity when the silo's upgrade completes, while goods put in count up as their flying icons
// land (every goods type flies to this bar). The registered bar is instance(); injected view owned
// by the engine, main thread.

#include "game/core/BuildingType.h"
#include "game/ui/ComUiBarBase.h"
#include "runtime/base/FreshOnCopy.h"

namespace game {

class BuildingStateManager;
class SiloModule;

// What a UiSiloControl holds once it runs; a clone of its template starts without it.
struct UiSiloControlRun {
    int curSiloValue = 0;
    int siloToValue = 0;
    int maxSiloValue = 0;
    float fillBar = 0.0f;
    std::string valueText;
    bool isEffecting = false;
};

struct UiSiloControlHeld {
    engine::Ref<SiloModule> _silo;
    engine::Ref<BuildingStateManager> _buildings;
    inject::ListenerId _goodsListener = 0;
    inject::ListenerId _upgradeListener = 0;
    bool _listening = false;
};

class UiSiloControl : public ComUiBarBase,
                      public base::FreshOnCopyFields<UiSiloControlRun>,
                      private base::FreshOnCopyFields<UiSiloControlHeld> {
    HF_COMPONENT(UiSiloControl, "game::UiSiloControl")
    HF_INJECTABLE(UiSiloControl, ComUiBarBase);

public:
    UiSiloControl() = default;
    UiSiloControl(const UiSiloControl&) = default;

    // The bar on screen, or null.
    static UiSiloControl* instance() { return InstanceOf<UiSiloControl>(); }
    std::string FlyType() const override { return "Silo"; }

    // Shows the silo's used space and capacity at once.
    void Init();
    // Goods taken out: the bar jumps to the new used space; goods put in are left to their icons.
    void OnGoodNumChange(bool increase);
    // The silo's upgrade completed: the new capacity.
    void OnUpgradeOver(BuildingType type);
    // Counts the used space up (or down) by the amount, never below 0.
    void AddValueForEffect(int pValue) override;
    // Goods are saved by the goods inventory: nothing here.
    void AddValueForSave(int) override {}
    bool isShowingEffect() const override;
    void ShowUiAtPosY(float seconds, std::function<void()> pEndAc = nullptr) override;
    void HideUiAtPosY(float seconds, std::function<void()> pEndAc = nullptr) override;
    void UpdateUIEvent();

protected:
    void OnRegister() override;
    void OnUnRegister() override;

private:
    void Show(double value);
};

} // namespace game
