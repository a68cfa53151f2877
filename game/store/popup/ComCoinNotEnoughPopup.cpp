#include "game/store/popup/ComCoinNotEnoughPopup.h"

#include "analytics/GameDDNAShopEnterData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <limits>

namespace game {

void ComCoinNotEnoughPopup::Start() {
    ComPopupBase::Start();
    analytics::GameDDNAShopEnterData::EnterOOCPopup();
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    const int held = record != nullptr ? record->coinNum() : 0;
    offsetCoin = std::max(needCoin - held, 0);
    needDiamond = record != nullptr ? record->GetDiamonByCoin(offsetCoin) : 0;
    costDiamondText = base::Format("{0}", needDiamond);
}

void ComCoinNotEnoughPopup::ClickChildBtn(const std::string& buttonName) {
    if (buttonName == "BuyBtn") {
        PurchaseCoins();
        return;
    }
    ComPopupBase::ClickChildBtn(buttonName);
}

void ComCoinNotEnoughPopup::PurchaseCoins() {
    if (purchaseResult == 1) {
        return; // bought already; the popup is closing
    }
    UiDiamondControl* gems = UiDiamondControl::instance();
    UiCoinControl* coins = UiCoinControl::instance();
    if (gems == nullptr || coins == nullptr) {
        engine::Debug::LogError("ComCoinNotEnoughPopup->PurchaseCoins: no coin or gem bar to pay through");
        return;
    }
    if (!gems->CheckHaveEnoughValue(needDiamond, false)) {
        return;
    }
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (record == nullptr) {
        return;
    }
    purchaseResult = 1;
    CanSendDDNAClick = false;
    // One save holds the gems paid and the coins bought: a stop between two saves must not leave
    // the gems gone and the coins missing.
    record->set_diamond(record->diamond() - needDiamond);
    record->set_coinNum(static_cast<int>(std::min<long long>(
        static_cast<long long>(record->coinNum()) + offsetCoin, std::numeric_limits<int>::max())));
    if (!record->SaveState()) {
        engine::Debug::LogError("ComCoinNotEnoughPopup->PurchaseCoins: the game record was not saved");
    }
    ComUiBarBase::SaveCrossDeviceOnMap();
    gems->AddValueForEffect(0);
    coins->AddValueForEffect(0);
    CloseBtnClick();
}

void ComCoinNotEnoughPopup::CloseBtnClick() {
    if (handleBackEvent && !_answered) {
        _answered = true;
        if (auto answer = std::move(closeResultAc)) {
            closeResultAc = nullptr;
            answer(purchaseResult);
        }
    }
    ComPopupBase::CloseBtnClick();
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComCoinNotEnoughPopup)
