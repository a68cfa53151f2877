#pragma once
// UIMetalControl: the heads-up counter of the weekly dressage tournament's medals (the dressage
// save's `curMedalCount`, kept in the game save). It counts to the saved count when medals land and
// never sells medals: a short check opens nothing. The registered bar is instance(); injected view
// owned by the engine, main thread.

#include "game/ui/ComUiBarBase.h"
#include "runtime/base/FreshOnCopy.h"

namespace engine {
class Animator;
}

namespace game {

// What a UIMetalControl holds once it runs; a clone of its template starts without it.
struct UIMetalControlRun {
    int CurMetalValue = 0;
    int MetalToValue = 0;
    bool isEffecting = false;
    std::string valueText;
};

struct UIMetalControlHeld {
    int _runningCounts = 0;
};

class UIMetalControl : public ComUiBarBase,
                       public base::FreshOnCopyFields<UIMetalControlRun>,
                       private base::FreshOnCopyFields<UIMetalControlHeld> {
    HF_COMPONENT(UIMetalControl, "game::UIMetalControl")
    HF_INJECTABLE(UIMetalControl, ComUiBarBase);

public:
    static constexpr float kCountTime = kCountSeconds;

    UIMetalControl() = default;
    UIMetalControl(const UIMetalControl&) = default;

    // The bar on screen, or null.
    static UIMetalControl* instance() { return InstanceOf<UIMetalControl>(); }
    std::string FlyType() const override { return "Metal"; }

    // The medals now (0 without a game save).
    static int CurrentMedals();

    // Adds to the medal count (never below 0), saves the game save (on the map the cross-device
    // copy too).
    void AddValueForSave(int pValue) override;
    // Counts to the saved count and flashes the icon (the amount is not used).
    void AddValueForEffect(int pValue) override;
    // Whether the player holds the medals; opens nothing.
    bool CheckHaveEnoughValue(int pValue, bool pHideBeforePopup) override;
    using ComUiBarBase::CheckHaveEnoughValue;
    bool isShowingEffect() const override;
    void RefreshValue() override;
    void UpdatePriceEvent();

    engine::Ref<engine::Animator> iconAnim;

protected:
    void Start() override;
    void OnUnRegister() override;

private:
    void Show(int value);
};

} // namespace game
