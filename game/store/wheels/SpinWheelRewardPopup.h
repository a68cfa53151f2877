#pragma once
// SpinWheelRewardPopup: shows the prize of a wheel spin (template "SpinWheelRewardPopup"): "+" and
// the amount, and after delayCloseTime the prize reaches its heads-up bar, which counts up and
// shakes; then the popup closes. The wheel granted the prize already, so only the bar's shown value
// changes here. The wheel popup that opened it listens to its close. Owned by the engine; it lives
// on the popup stack.

#include "game/ui/ComPopupBase.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/routines/Routine.h"

#include <string>

namespace game {

class ComUiBarBase;

// What a SpinWheelRewardPopup holds once it runs; a clone of its template starts without it.
struct SpinWheelRewardPopupRun {
    std::string RewardCountText;
    std::string awardName;
    int awardValue = 0;
    bool isShow = false;
    bool isHideUI = true;
};

struct SpinWheelRewardPopupHeld {
    bool _closedListening = false;
    inject::ListenerId _closedListener = 0;
};

class SpinWheelRewardPopup : public ComPopupBase,
                             public base::FreshOnCopyFields<SpinWheelRewardPopupRun>,
                             private base::FreshOnCopyFields<SpinWheelRewardPopupHeld> {
    HF_COMPONENT(SpinWheelRewardPopup, "game::SpinWheelRewardPopup")
public:
    SpinWheelRewardPopup() = default;
    SpinWheelRewardPopup(const SpinWheelRewardPopup&) = default;

    int delayCloseTime = 2;
    // The flying icon's start scale; the wheel sets it to 1.5. Per engine world.
    static engine::Vector3 flyUiScale();
    static void set_flyUiScale(engine::Vector3 scale);
    static constexpr int maxLayer = 30;

    void PopInit(const std::string& type, int value);
    engine::Routine DelayClosePopup();
    // The heads-up bar that counts a prize of that type (null when none is there).
    static ComUiBarBase* GetFlyToUiBar(const std::string& type);
    // The popup-closed signal: a premium wheel closing leaves a currency bar in sight.
    void PopupClose(const std::string& popupKey);

    void ShowUis() override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;
};

} // namespace game
