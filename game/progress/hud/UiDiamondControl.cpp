/*
 * Keeps the gem number on screen in step with the record's `diamond`. The price signal, Start and
 * AddValueForEffect all lead to UpdatePriceEvent, which shows the value at once or starts a count
 * whose steps go through Show. The address of curDiamondValue also names the counts, so
 * OnUnRegister can kill them by it, and runningCounts tells how many are still open.
 */
#include "game/progress/hud/UiDiamondControl.h"

#include "game/core/analytics/GameDDNAShopEnterData.h"
#include "game/store/popup/GameStorePopup.h"
#include "game/ui/ComFlyEffectTool.h"
#include "online/save/GamePopupUtil.h"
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
    // A bar about to be destroyed takes no listener; _listening stays false, so OnUnRegister has
    // nothing to remove.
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
    // Overlapping counts share one target address, so a single Kill covers them, and the counter
    // is reset here instead of relying on their end callbacks.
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

void UiDiamondControl::SetCurValue(int curValue) {
    Show(curValue);
}

void UiDiamondControl::RefreshValue() {
    ComUiBarBase::RefreshValue();
    diamondToValue = shownValue();
    Show(diamondToValue);
}

void UiDiamondControl::AddValueForEffect(int) {
    // Taken before UpdatePriceEvent moves the target: 100 shown and 150 in the record plays the
    // icon, while a drop to 80 does not.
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
    if (target == curDiamondValue) {
        Show(curDiamondValue);
        return;
    }
    // A count already running goes on beside this one; the later one ends last with the latest value.
    isEffecting = true;
    ++runningCounts;
    StartCount(
        curDiamondValue, target, &curDiamondValue,
        [this, start = curDiamondValue](double v) {
            // Truncating the distance from start, not v itself, makes both directions lag alike:
            // from 10 down to 5, v = 7.5 gives 10 - 2 = 8, where truncating v would show 7.
            Show(static_cast<int>(start + static_cast<std::int64_t>(std::trunc(v - start))));
        },
        [this] {
            // Only the last count to end silences the bar: with two running, the first end leaves
            // 1 and the sound goes on.
            if (--runningCounts <= 0) {
                runningCounts = 0;
                studio::MirraAudio::StopOnTarget(gameObject());
                isEffecting = false;
            }
        });
}

void UiDiamondControl::AddValueForSave(int pValue) {
    ComUiBarBase::AddValueForSave(pValue);
    SaveCrossDeviceOnMap();
}

void UiDiamondControl::ClickAddBtn() {
    if (online::GamePopupUtil::IsLinkRewardGrantEffectShowing()) {
        return;
    }
    GameStorePopup::Open(StoreOpenType::Diamonds, PrePopHideType::HideGrayBg,
                         "UiDiamondControl->ClickAddBtn");
    game::GameDDNAShopEnterData::EnterMainStore(analytics::DDNAShopSource::OOG, "gemsbar");
}

void UiDiamondControl::ClickWholeBtn() {
    ClickAddBtn();
}

bool UiDiamondControl::CheckHaveEnoughValueNoShowStore(int pValue) {
    // Without a record the answer is false, so the two-argument CheckHaveEnoughValue then opens
    // the store.
    return recordStateModel && recordStateModel->diamond() >= pValue;
}

bool UiDiamondControl::CheckHaveEnoughValue(int pValue, bool) {
    if (CheckHaveEnoughValueNoShowStore(pValue)) {
        return true;
    }
    GameStorePopup::Open(StoreOpenType::Diamonds, PrePopHideType::HideGrayBg,
                         "UiDiamondControl->CheckHaveEnoughValue");
    game::GameDDNAShopEnterData::EnterMainStore(analytics::DDNAShopSource::OOG);
    return false;
}

void UiDiamondControl::CheckHaveEnoughValue(int pValue, const std::function<void(int)>& pResultAc, bool) {
    // This is a check only: no gems are taken, so paying is left to the caller.
    if (pResultAc) {
        pResultAc(CheckHaveEnoughValueNoShowStore(pValue) ? 1 : 0);
    }
}

bool UiDiamondControl::isShowingEffect() const {
    return runningCounts > 0 || curFlyUi.IsAlive();
}

} // namespace game

HF_REGISTER_COMPONENT(game::UiDiamondControl)
