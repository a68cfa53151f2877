#include "game/progress/hud/UiDiamondControl.h"

#include "game/ui/ComFlyEffectTool.h"
#include "game/progress/hud/UiCoinControl.h"
#include "runtime/base/Format.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/tween/Tween.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/data/MirraSignals.h"

#include <cmath>
#include <cstdint>

namespace game {

void UiDiamondControl::OnRegister() {
    ComUiBarBase::OnRegister();
    if (IsDestroyPending()) {
        return;
    }
    _priceListener = static_cast<int>(
        studio::MirraSignals::updatePriceSignal().AddListener([this] { UpdatePriceEvent(); }));
    _listening = true;
}

void UiDiamondControl::OnUnRegister() {
    if (_listening) {
        studio::MirraSignals::updatePriceSignal().RemoveListener(_priceListener);
        _listening = false;
    }
    if (runningCounts > 0) {
        studio::MirraAudio::StopOnTarget(gameObject());
        tween::Tween::Kill(&curDiamondValue);
        runningCounts = 0;
        isEffecting = false;
    }
    ComUiBarBase::OnUnRegister();
}

void UiDiamondControl::Start() {
    ComUiBarBase::Start();
    if (updateUiOnStart) {
        UpdatePriceEvent();
    }
}

void UiDiamondControl::Show(int value) {
    curDiamondValue = value;
    valueText = base::Format("{0:F0}", value);
}

void UiDiamondControl::SetCurValue(int curValue) { Show(curValue); }

void UiDiamondControl::RefreshValue() {
    ComUiBarBase::RefreshValue();
    diamondToValue = shownValue();
    Show(diamondToValue);
}

void UiDiamondControl::AddValueForEffect(int) {
    const int before = curDiamondValue;
    UpdatePriceEvent();
    if (before < diamondToValue) {
        if (engine::Animator* anim = iconAnim.get()) {
            anim->Play("PlayEffect");
        }
    }
}

void UiDiamondControl::UpdatePriceEvent() {
    if (!recordStateModel) {
        return;
    }
    const int target = ReadValue(*recordStateModel);
    diamondToValue = target;
    set_shownValue(target);
    const int start = curDiamondValue;
    if (target == start) {
        Show(start);
        return;
    }
    isEffecting = true;
    ++runningCounts;
    if (CountPlaysSound(start, target)) {
        studio::MirraAudio::PlayOnTarget(gameObject(), UiCoinControl::kCounterSound, true);
    }
    const std::int64_t span = static_cast<std::int64_t>(target) - start;
    auto factor = std::make_shared<float>(0.0f);
    engine::Ref<UiDiamondControl> self(this);
    tween::Tween::To([factor] { return *factor; },
                     [self, factor, start, span](float v) {
                         *factor = v;
                         if (self) {
                             self->Show(static_cast<int>(start + static_cast<std::int64_t>(std::trunc(v * span))));
                         }
                     },
                     1.0f, kCountTime)
        .SetEase(tween::Ease::Linear)
        .SetTarget(&curDiamondValue)
        .SetLink([self] { return self.IsAlive(); })
        .OnComplete([self, target] {
            if (self) {
                self->Show(target);
                if (--self->runningCounts <= 0) {
                    self->runningCounts = 0;
                    studio::MirraAudio::StopOnTarget(self->gameObject());
                    self->isEffecting = false;
                }
            }
        });
}

bool UiDiamondControl::CheckHaveEnoughValueNoShowStore(int pValue) {
    return recordStateModel && recordStateModel->diamond() >= pValue;
}

bool UiDiamondControl::CheckHaveEnoughValue(int pValue, bool) { return CheckHaveEnoughValueNoShowStore(pValue); }

void UiDiamondControl::CheckHaveEnoughValue(int pValue, const std::function<void(int)>& pResultAc, bool) {
    if (pResultAc) {
        pResultAc(CheckHaveEnoughValueNoShowStore(pValue) ? 1 : 0);
    }
}

bool UiDiamondControl::isShowingEffect() const { return runningCounts > 0 || curFlyUi.IsAlive(); }

} // namespace game

HF_REGISTER_COMPONENT(game::UiDiamondControl)
