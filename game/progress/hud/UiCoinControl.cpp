/*
 * Shows the record's coins as a counting number and answers whether a price can be paid. The price
 * signal, Start and AddValueForEffect all lead to UpdatePriceEvent, which reads the record, stops
 * a running count and starts a new one from the number on screen. Both CheckHaveEnoughValue forms
 * compare with the record instead and share OpenShortagePopup when coins are short. The signal
 * subscription lasts from OnRegister to OnUnRegister.
 */
#include "game/progress/hud/UiCoinControl.h"

#include "game/core/analytics/GameDDNAShopEnterData.h"
#include "game/store/popup/ComCoinNotEnoughPopup.h"
#include "game/store/popup/GameStorePopup.h"
#include "game/ui/ComFlyEffectTool.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/base/Format.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/tween/Tween.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/data/MirraSignals.h"

#include <cmath>

namespace game {

void UiCoinControl::OnRegister() {
    ComUiBarBase::OnRegister();
    // The base registration can leave this bar marked for destruction; it then takes no
    // subscription, and _listening stays false so that OnUnRegister removes nothing.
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
    // The count callbacks capture this bar, so the count ends before the base class unregisters
    // it.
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

// Leaves curCoinValue at the number last shown, which is where the next count begins.
void UiCoinControl::StopCount() {
    if (!isEffecting) {
        return;
    }
    ComUiBarBase::StopCount(&curCoinValue);
    isEffecting = false;
}

void UiCoinControl::RefreshValue() {
    // Comes first because shownValue() is read below as the new number. A running count is stopped
    // before Show, or its next step would overwrite the refreshed value.
    ComUiBarBase::RefreshValue();
    StopCount();
    coinToValue = shownValue();
    Show(coinToValue);
}

void UiCoinControl::AddValueForEffect(int) {
    // Taken before the update, so the comparison uses the number the player saw before it. Going
    // from 100 to 150 flashes the icon; from 100 to 80 does not.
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
    // If a count from 100 to 200 is interrupted at 140 and the record now holds 170, the new one
    // runs from 140 to 170.
    StopCount();
    if (coinToValue == curCoinValue) {
        // Writes the text even when nothing changes; a bar starting at 0 coins would otherwise
        // keep an empty valueText.
        Show(curCoinValue);
        return;
    }
    isEffecting = true;
    StartCount(
        curCoinValue, coinToValue, &curCoinValue, [this](double v) { Show(static_cast<int>(std::trunc(v))); },
        [this] {
            studio::MirraAudio::StopOnTarget(gameObject());
            isEffecting = false;
        });
}

void UiCoinControl::AddValueForSave(int pValue) {
    ComUiBarBase::AddValueForSave(pValue);
    SaveCrossDeviceOnMap();
}

ComCoinNotEnoughPopup* UiCoinControl::OpenShortagePopup(int pValue, bool pHideBeforePopup) {
    auto* popup = ComPopupManager::ShowPopupOf<ComCoinNotEnoughPopup>(
        ComCoinNotEnoughPopup::kTemplatePath,
        pHideBeforePopup ? PrePopHideType::HideAll : PrePopHideType::HideGrayBg,
        "UiCoinControl->CheckHaveEnoughValue");
    if (popup != nullptr) {
        // Receives the full price, not the missing part: with 300 coins and a price of 500 it is
        // 500.
        popup->needCoin = pValue;
    }
    return popup;
}

bool UiCoinControl::CheckHaveEnoughValue(int pValue, bool pHideBeforePopup) {
    // A missing record counts as short, so the popup opens in that case too.
    if (recordStateModel && recordStateModel->coinNum() >= pValue) {
        return true;
    }
    OpenShortagePopup(pValue, pHideBeforePopup);
    return false;
}

void UiCoinControl::CheckHaveEnoughValue(int pValue, const std::function<void(int)>& pResultAc,
                                         bool pHideBeforePopup) {
    if (recordStateModel && recordStateModel->coinNum() >= pValue) {
        if (pResultAc) {
            pResultAc(1);
        }
        return;
    }
    ComCoinNotEnoughPopup* popup = OpenShortagePopup(pValue, pHideBeforePopup);
    if (popup != nullptr) {
        // The answer now depends on the popup's closing, so nothing is reported here; calling
        // pResultAc as well would answer the caller twice.
        popup->closeResultAc = pResultAc;
    } else if (pResultAc) {
        // Nobody would ever answer: the caller must not wait for a popup that is not there.
        pResultAc(0);
    }
}

void UiCoinControl::ClickAddCoin() {
    GameStorePopup::Open(StoreOpenType::Coins, PrePopHideType::HideGrayBg, "UiCoinControl->ClickAddCoin");
    game::GameDDNAShopEnterData::EnterMainStore(analytics::DDNAShopSource::OOC, "coinsbar");
}

void UiCoinControl::ClickWholeBtn() {
    ClickAddCoin();
}

bool UiCoinControl::isShowingEffect() const {
    // Also true while an icon is still flying, before its arrival has started a count.
    return isEffecting || curFlyUi.IsAlive();
}

} // namespace game

HF_REGISTER_COMPONENT(game::UiCoinControl)
