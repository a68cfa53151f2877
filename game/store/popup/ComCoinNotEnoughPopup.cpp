/*
 * Sells the player the coins missing for a price, paid in gems. Start fixes the shortage and its
 * gem price, and PurchaseCoins later charges exactly those amounts. A finished purchase and the
 * close button both run through CloseBtnClick, which answers the opener before the base class
 * closes the popup. purchaseResult links the steps: it blocks a second purchase, is the answer
 * given to the opener, and tells ClosePopup whether to show the tutorial.
 */
#include "game/store/popup/ComCoinNotEnoughPopup.h"

#include "game/core/analytics/GameDDNAShopClickData.h"
#include "game/core/analytics/GameDDNAShopDataBase.h"
#include "game/core/analytics/GameDDNAShopEnterData.h"
#include "game/core/analytics/GameDDNATransactionData.h"
#include "analytics/Products.h"
#include "framework/data/LooseCommit.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/PlayerAction.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/data/MirraSignals.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <limits>

namespace game {

void ComCoinNotEnoughPopup::Start() {
    ComPopupBase::Start();
    game::GameDDNAShopEnterData::EnterOOCPopup();
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    const int held = record != nullptr ? record->coinNum() : 0;
    // With a price of 500 and 380 coins held, 120 are missing. With 600 held the difference is
    // negative and becomes 0.
    offsetCoin = std::max(needCoin - held, 0);
    needDiamond = record != nullptr ? record->GetDiamonByCoin(offsetCoin) : 0;
    UpdatePriceText();
    // The signal refreshes only the label, whose colour depends on the current gems; needDiamond
    // stays as Start set it. The callback captures this, so it has to be removed before the popup
    // is gone.
    _priceListener = studio::MirraSignals::updatePriceSignal().AddListener([this] { UpdatePriceText(); });
    _listening = true;
}

std::string ComCoinNotEnoughPopup::PriceText(int needDiamond, int diamonds, const std::string& buyWord) {
    // A price of 30 with 20 gems and the word "Buy" gives "Buy  <color=#FF0000>30</color>".
    // Exactly 30 gems are enough and give white.
    return base::Format("{2}  <color=#{1}>{0}</color>", needDiamond,
                        diamonds < needDiamond ? "FF0000" : "FFFFFF", buyWord);
}

void ComCoinNotEnoughPopup::UpdatePriceText() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    costDiamondText = PriceText(needDiamond, record != nullptr ? record->diamond() : 0,
                                studio::GameLocalization::Get("txt_com_buy"));
}

void ComCoinNotEnoughPopup::OnDestroy() {
    // A popup destroyed before Start ran has no listener, and the flag then skips the removal.
    if (_listening) {
        studio::MirraSignals::updatePriceSignal().RemoveListener(_priceListener);
        _listening = false;
    }
    // The flag is still true only if nothing was bought, so a purchase is not also reported as a
    // dismissal.
    if (CanSendDDNAClick) {
        game::GameDDNAShopClickData::LunchDDNA("X");
    }
    game::GameDDNAShopDataBase::ClearCache();
    ComPopupBase::OnDestroy();
}

void ComCoinNotEnoughPopup::ClosePopup() {
    // _closeHandled limits this to the first call for this popup, and the key in the record limits
    // it across popups. Only the key's presence counts, not its value.
    if (purchaseResult == 0 && !_closeHandled) {
        _closeHandled = true;
        auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
        if (record != nullptr && !record->Record().boolKeyValueDic.contains(tipKey)) {
            const fw::LooseCommit tip("the coin shortage's tutorial tip is shown once; a tutorial flag");
            record->Record().boolKeyValueDic[tipKey] = true;
            record->SaveState();
            if (ComPopupManager* manager = ComPopupManager::Instance()) {
                manager->ShowPopupWithBase(kTutorialPopup, PrePopHideType::HideAll);
            }
        }
    }
    ComPopupBase::ClosePopup();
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
    // Reported before the balance is checked, so an attempt without enough gems is counted as
    // well.
    game::GameDDNAShopClickData::LunchDDNA(base::Format("{0} Gems for Coins", needDiamond));
    if (!gems->CheckHaveEnoughValue(needDiamond, false)) {
        return;
    }
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (record == nullptr) {
        return;
    }
    // The gems paid and the coins bought reach the file in one commit: a stop between them must not
    // leave the gems gone and the coins missing.
    const bool bought = PayTogether("coins for gems", record, {PayCurrency::Diamond, needDiamond}, [&] {
        // The sum is formed in 64 bits and capped: 2147483600 coins plus 100 would overflow an
        // int, so the result is 2147483647.
        record->set_coinNum(static_cast<int>(std::min<long long>(
            static_cast<long long>(record->coinNum()) + offsetCoin, std::numeric_limits<int>::max())));
        return record->SaveState();
    });
    // purchaseResult is still 0 after a failed payment, so the popup stays open and another press
    // can try again.
    if (!bought) {
        gems->AddValueForEffect(0);
        coins->AddValueForEffect(0);
        return;
    }
    // Both values must be set before CloseBtnClick below, which passes purchaseResult to the
    // opener.
    purchaseResult = 1;
    CanSendDDNAClick = false;
    ComUiBarBase::SaveCrossDeviceOnMap();
    gems->AddValueForEffect(0);
    coins->AddValueForEffect(0);
    analytics::Products received;
    received.AddVirtualCurrency("Coin", offsetCoin);
    analytics::Products spent;
    spent.AddVirtualCurrency("Gem", needDiamond);
    game::GameDDNATransactionData::DDNANoMissionTransaction(
        &received, &spent, game::GameDDNATransactionData::shopButtonID(), false);
    CloseBtnClick();
}

void ComCoinNotEnoughPopup::CloseBtnClick() {
    if (handleBackEvent && !_answered) {
        // Set before the callback runs, so an opener that closes the popup from inside its answer
        // is not called a second time. The callback is also moved out first and the member
        // emptied, since a moved-from std::function has no specified content.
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

HF_TEMPLATE("ComCoinNotEnoughPopup", [] {
    // The button name "BuyBtn" must match the string compared in ClickChildBtn, or a press would
    // go to the base class and buy nothing.
    auto* root = engine::GameObject::Create("ComCoinNotEnoughPopup");
    auto* popup = root->AddComponent<game::ComCoinNotEnoughPopup>();
    game::PopupTemplates::AddFrame(*popup, "txt_com_coin_not_enough");
    game::PopupTemplates::AddButton(*popup, "BuyBtn", "txt_com_buy");
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
})
