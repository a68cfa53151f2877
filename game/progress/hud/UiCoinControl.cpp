#include "game/progress/hud/UiCoinControl.h"

#include "game/ui/ComFlyEffectTool.h"
#include "runtime/base/Format.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/tween/Tween.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/data/MirraSignals.h"

#include <cmath>

namespace game {

bool CountPlaysSound(long long shown, long long target) {
    return target > shown || target - shown <= -50;
}

void UiCoinControl::OnRegister() {
    ComUiBarBase::OnRegister();
    if (IsDestroyPending()) {
        return;
    }
    _priceListener = static_cast<int>(
        studio::MirraSignals::updatePriceSignal().AddListener([this] { UpdatePriceEvent(); }));
    _listening = true;
}

void UiCoinControl::OnUnRegister() {
    if (_listening) {
        studio::MirraSignals::updatePriceSignal().RemoveListener(_priceListener);
        _listening = false;
    }
    StopCount();
    ComUiBarBase::OnUnRegister();
}

void UiCoinControl::Start() {
    ComUiBarBase::Start();
    UpdatePriceEvent();
}

void UiCoinControl::Show(int value) {
    curCoinValue = value;
    valueText = base::Format("{0:F0}", value);
}

void UiCoinControl::StopCount() {
    if (!isEffecting) {
        return;
    }
    studio::MirraAudio::StopOnTarget(gameObject());
    tween::Tween::Kill(&curCoinValue);
    isEffecting = false;
}

void UiCoinControl::RefreshValue() {
    ComUiBarBase::RefreshValue();
    StopCount();
    coinToValue = shownValue();
    Show(coinToValue);
}

void UiCoinControl::AddValueForEffect(int) {
    const int before = curCoinValue;
    UpdatePriceEvent();
    if (before < coinToValue) {
        if (engine::Animator* anim = iconAnim.get()) {
            anim->Play("PlayEffect");
        }
    }
}

void UiCoinControl::UpdatePriceEvent() {
    if (!recordStateModel) {
        return;
    }
    coinToValue = ReadValue(*recordStateModel);
    set_shownValue(coinToValue);
    StopCount();
    if (coinToValue == curCoinValue) {
        Show(curCoinValue);
        return;
    }
    isEffecting = true;
    if (CountPlaysSound(curCoinValue, coinToValue)) {
        studio::MirraAudio::PlayOnTarget(gameObject(), kCounterSound, true);
    }
    engine::Ref<UiCoinControl> self(this);
    tween::Tween::To([self] { return self ? static_cast<float>(self->curCoinValue) : 0.0f; },
                     [self](float v) {
                         if (self) {
                             self->Show(static_cast<int>(std::trunc(v)));
                         }
                     },
                     static_cast<float>(coinToValue), kCountTime)
        .SetEase(tween::Ease::Linear)
        .SetTarget(&curCoinValue)
        .SetLink([self] { return self.IsAlive(); })
        .OnComplete([self] {
            if (self) {
                self->Show(self->coinToValue);
                studio::MirraAudio::StopOnTarget(self->gameObject());
                self->isEffecting = false;
            }
        });
}

bool UiCoinControl::CheckHaveEnoughValue(int pValue, bool) {
    return recordStateModel && recordStateModel->coinNum() >= pValue;
}

void UiCoinControl::CheckHaveEnoughValue(int pValue, const std::function<void(int)>& pResultAc, bool pHideBeforePopup) {
    const bool enough = CheckHaveEnoughValue(pValue, pHideBeforePopup);
    if (pResultAc) {
        pResultAc(enough ? 1 : 0);
    }
}

bool UiCoinControl::isShowingEffect() const { return isEffecting || curFlyUi.IsAlive(); }

} // namespace game

HF_REGISTER_COMPONENT(game::UiCoinControl)
