/*
 * Shows energy as a fraction of the maximum, with text, fill and a countdown to the next point.
 * RefreshValue sets the fraction at once and AddValueForEffect tweens it; both end in UpdateUis,
 * which derives fill and text from it. BarTick runs once a second beside them for the countdown
 * and the low-energy icon. curPercent is the state they share: the fraction shown, the start of
 * the next count and the address by which a count is killed.
 */
#include "game/progress/hud/UiEnergyControl.h"

#include "game/core/ComEnergyUpdateTool.h"
#include "game/core/analytics/GameDDNAShopEnterData.h"
#include "game/progress/rewards/ComEnergyNotEnoughPopupView.h"
#include "game/store/popup/GameStorePopup.h"
#include "game/ui/ComFlyEffectTool.h"
#include "runtime/base/Format.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/tween/Tween.h"
#include "studio/core/audio/MirraAudio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace game {

std::string UiEnergyControl::CountdownText(float seconds) {
    // NaN and infinity become 0, and the upper limit is applied while still a double, because
    // casting an out-of-range double to an integer is undefined. 3725.9 seconds gives 01:02:05.
    const double clamped = std::isfinite(seconds) ? std::max(0.0, static_cast<double>(seconds)) : 0.0;
    const auto total = static_cast<std::int64_t>(
        std::min(clamped, static_cast<double>(std::numeric_limits<std::int32_t>::max())));
    return base::Format("{0:D2}:{1:D2}:{2:D2}", total / 3600, (total / 60) % 60, total % 60);
}

float UiEnergyControl::Fraction(int energy, int energyMax) {
    // The result may exceed 1: 120 of 100 gives 1.2, which UpdateUis needs for its text.
    return energyMax > 0 ? static_cast<float>(energy) / static_cast<float>(energyMax) : 1.0f;
}

int UiEnergyControl::Added(GameRecordStateModel& record, int amount) {
    // With a maximum of 100, 95 plus 10 becomes 100, while 120 plus 10 stays 120.
    return ComEnergyUpdateTool::CappedEnergy(record.energy(), amount, record.energyMax);
}

void UiEnergyControl::AddValueForSave(int pValue) {
    ComUiBarBase::AddValueForSave(pValue);
    SaveCrossDeviceOnMap();
}

void UiEnergyControl::AddValueForSaveNoLimite(int pValue) {
    if (!recordStateModel) {
        return;
    }
    // The qualified call picks the base sum; a plain Added would reach the capped override above.
    WriteValue(*recordStateModel, ComUiBarBase::Added(*recordStateModel, pValue));
    SaveRecord();
    SaveCrossDeviceOnMap();
}

void UiEnergyControl::ClickAddBtn() {
    GameStorePopup::Open(StoreOpenType::Energy, PrePopHideType::HideGrayBg, "UiEnergyControl->ClickAddBtn");
    game::GameDDNAShopEnterData::EnterMainStore(analytics::DDNAShopSource::OOE, "energybar");
}

void UiEnergyControl::ClickWholeBtn() {
    ClickAddBtn();
}

void UiEnergyControl::Start() {
    ComUiBarBase::Start();
    set_playAudio(true);
    countdownVisible = false;
    RefreshValue();
    // The first tick is due without delay, so countdown and icon need not wait a second for their
    // first state.
    InvokeRepeating([this] { BarTick(); }, 0.0f, 1.0f);
}

void UiEnergyControl::OnUnRegister() {
    if (isEffecting) {
        studio::MirraAudio::StopOnTarget(gameObject());
        tween::Tween::Kill(&curPercent);
        isEffecting = false;
    }
    ComUiBarBase::OnUnRegister();
}

void UiEnergyControl::UpdateUis(float fraction) {
    curPercent = fraction;
    // Only the fill is clamped. At 1.2 of 100 the bar is full but the text reads "120/100", and
    // curPercent keeps 1.2 so that a later count starts from the true value.
    fillAmount = std::clamp(fraction, 0.0f, 1.0f);
    const int max = recordStateModel ? recordStateModel->energyMax : 0;
    valueText = base::Format("{0:F0}/{1}", static_cast<double>(max) * fraction, max);
}

void UiEnergyControl::RefreshValue() {
    ComUiBarBase::RefreshValue();
    if (recordStateModel) {
        UpdateUis(Fraction(recordStateModel->energy(), recordStateModel->energyMax));
    }
}

void UiEnergyControl::UpdateCountdownHolder() {
    // Reads the fill on screen, not the record, so during a count the answer follows the
    // animation; call it after UpdateUis.
    countdownVisible = recordStateModel && recordStateModel->FlowCompleted() && fillAmount < 1.0f;
}

void UiEnergyControl::BarTick() {
    if (!recordStateModel) {
        return;
    }
    const ComEnergyUpdateTool* tool = ComEnergyUpdateTool::instance();
    const float interval = tool != nullptr ? tool->curFillDuration : ComEnergyUpdateTool::refillDuration();
    // An interval of 300 with 45 already elapsed shows 00:04:15; progress past the interval shows
    // zero, since CountdownText clamps negatives.
    oldTimeText = CountdownText(interval - recordStateModel->curEnergyProgress());
    UpdateCountdownHolder();
    if (engine::Animator* anim = iconAnim.get()) {
        anim->SetBool("PlayEffect", recordStateModel->energy() < kLowEnergy);
    }
}

void UiEnergyControl::AddValueForEffect(int) {
    if (!recordStateModel) {
        return;
    }
    set_shownValue(recordStateModel->energy());
    const int max = recordStateModel->energyMax;
    const float target = Fraction(recordStateModel->energy(), max);
    if (isEffecting) {
        // Two counts would both write curPercent, so the old one is ended first; the new one goes
        // on from the fraction it left.
        tween::Tween::Kill(&curPercent);
        studio::MirraAudio::StopOnTarget(gameObject());
    }
    isEffecting = true;
    // Change in energy points against what is shown. From 0.5 of 100, energy 60 (+10) and energy 0
    // (-50) sound, but energy 40 (-10) counts down silently.
    const double change = recordStateModel->energy() - static_cast<double>(curPercent) * max;
    if (playAudio() && (change > 0.0 || change <= -50.0)) {
        studio::MirraAudio::PlayOnTarget(gameObject(), kCounterSound, true);
    }
    // The callbacks hold a Ref, not `this`, and test it, because the tween may outlive the bar.
    engine::Ref<UiEnergyControl> self(this);
    tween::Tween::To([self] { return self ? self->curPercent : 0.0f; },
                     [self](float v) {
                         if (self) {
                             self->UpdateUis(v);
                         }
                     },
                     target, kCountTime)
        .SetEase(tween::Ease::Linear)
        .SetTarget(&curPercent)
        .SetLink([self] { return self.IsAlive(); })
        .OnComplete([self] {
            if (self) {
                studio::MirraAudio::StopOnTarget(self->gameObject());
                self->isEffecting = false;
                // The fill has only now reached its target, so the countdown is settled here
                // without waiting for the next tick.
                self->UpdateCountdownHolder();
            }
        });
}

bool UiEnergyControl::CheckHaveEnoughValue(int pValue, bool pHideBeforePopup) {
    if (recordStateModel && recordStateModel->energy() >= pValue) {
        return true;
    }
    ComEnergyNotEnoughPopupView::Show(pValue, nullptr,
                                      pHideBeforePopup ? PrePopHideType::HideAll : PrePopHideType::HideGrayBg);
    return false;
}

void UiEnergyControl::CheckHaveEnoughValue(int pValue, const std::function<void(int)>& pResultAc,
                                           bool pHideBeforePopup) {
    // Enough energy answers 1 at once and takes none. Otherwise the callback is handed to the
    // popup, and it is called here only when no popup came back, so one request is not answered
    // from both places.
    if (recordStateModel && recordStateModel->energy() >= pValue) {
        if (pResultAc) {
            pResultAc(1);
        }
        return;
    }
    // Without the popup the caller hears "not bought" at once rather than waiting for good.
    if (ComEnergyNotEnoughPopupView::Show(pValue, pResultAc,
                                          pHideBeforePopup ? PrePopHideType::HideAll : PrePopHideType::HideGrayBg) ==
            nullptr &&
        pResultAc) {
        pResultAc(0);
    }
}

bool UiEnergyControl::isShowingEffect() const {
    return isEffecting || curFlyUi.IsAlive();
}

} // namespace game

HF_REGISTER_COMPONENT(game::UiEnergyControl)
