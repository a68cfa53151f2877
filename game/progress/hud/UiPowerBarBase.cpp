/*
 * Counts a power bar to its record value and charges power on request. The price signal, Start and
 * AddValueForEffect go through UpdatePriceEvent, which allows one count at a time, unlike the gem
 * bar. Subclasses supply the record field through ReadValue and WriteValue and the scene for the
 * shortage popup.
 */
#include "game/progress/hud/UiPowerBarBase.h"

#include "game/care/ToFeedPopup.h"
#include "game/ui/ComFlyEffectTool.h"
#include "runtime/base/Format.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/data/MirraSignals.h"

#include <cmath>

namespace game {

void UiPowerBarBase::OnRegister() {
    ComUiBarBase::OnRegister();
    // A bar that did not become the registered one does not listen either.
    if (IsDestroyPending() || !registered()) {
        return;
    }
    _priceListener = studio::MirraSignals::updatePriceSignal().AddListener([this] { UpdatePriceEvent(); });
    _listening = true;
}

void UiPowerBarBase::OnUnRegister() {
    if (_listening) {
        studio::MirraSignals::updatePriceSignal().RemoveListener(_priceListener);
        _listening = false;
    }
    StopCount();
    ComUiBarBase::OnUnRegister();
}

void UiPowerBarBase::Start() {
    ComUiBarBase::Start();
    UpdatePriceEvent();
}

void UiPowerBarBase::Show(int value) {
    curPowerValue = value;
    valueText = base::Format("{0:F0}", value);
}

void UiPowerBarBase::StopCount() {
    if (isEffecting) {
        // Qualified because this class's own StopCount hides the base one.
        ComUiBarBase::StopCount(&curPowerValue);
        isEffecting = false;
    }
}

void UiPowerBarBase::RefreshValue() {
    ComUiBarBase::RefreshValue();
    // A count left running would overwrite the refreshed number on its next step.
    StopCount();
    powerToValue = shownValue();
    Show(powerToValue);
}

void UiPowerBarBase::UpdatePriceEvent() {
    if (!recordStateModel) {
        return;
    }
    powerToValue = ReadValue(*recordStateModel);
    set_shownValue(powerToValue);
    // Stopping comes before the comparison: if a count to 20 is showing 15 and the record is back
    // at 15, the early return would otherwise let it run on to 20.
    StopCount();
    if (powerToValue == curPowerValue) {
        Show(curPowerValue);
        return;
    }
    isEffecting = true;
    StartCount(
        curPowerValue, powerToValue, &curPowerValue,
        [this](double v) { Show(static_cast<int>(std::trunc(v))); },
        [this] {
            studio::MirraAudio::StopOnTarget(gameObject());
            isEffecting = false;
        });
}

void UiPowerBarBase::AddValueForSave(int pValue) {
    ComUiBarBase::AddValueForSave(pValue);
    SaveCrossDeviceOnMap();
}

void UiPowerBarBase::AddValueForEffect(int) {
    UpdatePriceEvent();
}

bool UiPowerBarBase::CheckHaveEnoughValue(int pValue, bool pHideBeforePopup) {
    if (recordStateModel && ReadValue(*recordStateModel) >= pValue) {
        return true;
    }
    ToFeedPopup::Create(pHideBeforePopup, FeedScene());
    return false;
}

void UiPowerBarBase::CheckHaveEnoughValue(int pValue, const std::function<void(int)>& pResultAc,
                                          bool pHideBeforePopup) {
    int result = 0;
    if (!recordStateModel || ReadValue(*recordStateModel) < pValue) {
        ToFeedPopup::Create(pHideBeforePopup, FeedScene());
    } else {
        // Pay first, then animate, since UpdatePriceEvent reads the record: with 30 held and a
        // cost of 10, the record becomes 20 and the bar counts from 30 to 20.
        AddValueForSave(-pValue);
        AddValueForEffect(0);
        result = 1;
    }
    // Called last, so the action runs after the payment has been made.
    if (pResultAc) {
        pResultAc(result);
    }
}

bool UiPowerBarBase::isShowingEffect() const {
    return isEffecting || curFlyUi.IsAlive();
}

void UiPowerBarBase::ShowUiAtPosY(float seconds, std::function<void()> pEndAc) {
    SlideTo(showPosY, seconds, std::move(pEndAc), false, true);
}

void UiPowerBarBase::HideUiAtPosY(float seconds, std::function<void()> pEndAc) {
    SlideTo(hidePosY, seconds, std::move(pEndAc), false, true);
}

} // namespace game
