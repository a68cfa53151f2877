// The store's trades: a row's press, the gem trade's confirmation and what each trade grants.

#include "game/store/popup/GameStorePopup.h"

#include "game/core/analytics/GameDDNAShopClickData.h"
#include "game/core/analytics/GameDDNATransactionData.h"
#include "analytics/Products.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/PlayerAction.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/store/popup/GameStoreItemButton.h"
#include "game/store/popup/GameStoreItemConfigData.h"
#include "game/store/popup/GameStoreItemUIView.h"
#include "game/store/popup/StoreRewardPopupView.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/ComUiBarBase.h"
#include "game/ui/CommonPopTip.h"
#include "game/ui/CommonPopView.h"
#include "platform/LMKAnalytics.h"
#include "runtime/base/Format.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/core/data/MirraSignals.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace game {

namespace {

// Adds in 64 bits and clamps to the int range: a balance of 2147483647 plus 100 stays at
// 2147483647 and doesn't wrap to a negative amount.
int SaturatedAdd(int value, int amount) {
    const std::int64_t sum = static_cast<std::int64_t>(value) + amount;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

void GameStorePopup::ClickChildBtn(const std::string& buttonName) {
    // Both parts are needed for a store row: a known word before the first dash, and the dash
    // itself. "Coins-2" is a row, while a plain "Coins" goes to the base popup like any other
    // button.
    if (GetStoreRewardTypeFromString(buttonName.substr(0, buttonName.find('-'))) != StoreRewardType::None &&
        buttonName.find('-') != std::string::npos) {
        StoreBtnClick(buttonName);
        return;
    }
    ComPopupBase::ClickChildBtn(buttonName);
}

// Turns a row's key into type, rank, amount and price, then sends gems to the row's own buy button
// and the other types to the confirmation popup.
void GameStorePopup::StoreBtnClick(const std::string& btnName) {
    if (!_isStore || !allowClick) {
        return;
    }
    const std::size_t dash = btnName.find('-');
    const StoreRewardType type = GetStoreRewardTypeFromString(btnName.substr(0, dash));
    int number = 0;
    if (dash != std::string::npos) {
        const std::string digits = btnName.substr(dash + 1);
        // At most three digits, so stoi can't overflow. "Coins-" and "Coins-2x" leave the number
        // at 0 and are refused below.
        if (!digits.empty() && digits.size() < 4 && std::all_of(digits.begin(), digits.end(), ::isdigit)) {
            number = std::stoi(digits);
        }
    }
    if (type == StoreRewardType::None || number < 1) {
        engine::Debug::LogError("GameStorePopup->StoreBtnClick: no store row is named [" + btnName + "]");
        return;
    }
    // Closed once the name is accepted, so a second press does nothing until allowClick is set
    // again. A key that doesn't parse returns earlier and leaves the store clickable.
    allowClick = false;
    timer = 0.0f;
    game::GameDDNAShopClickData::LunchDDNA(btnName);
    CurrentButtonName = btnName;
    storeRewardType = type;
    StoreBtnRank = number - 1;
    // A missing entry becomes a default one here; the count test below turns it away for energy
    // and coins.
    const auto entry = GetStorePriceKeyValue(type, StoreBtnRank).value_or(StorePriceKeyValue{});
    StoreRewardCount = entry.RewardsCount;
    StoreRewardPrice = entry.Price;
    // Gems leave before the count test, because their purchase goes through the store button and
    // doesn't use the amount or price read here.
    if (type == StoreRewardType::Diamond) {
        BuyBtnClickCallBack();
        return;
    }
    if (StoreRewardCount <= 0) {
        engine::Debug::LogError("GameStorePopup->StoreBtnClick: row [" + btnName + "] has no price entry");
        return;
    }
    ShowBuyConfirmPop();
}

void GameStorePopup::ShowBuyConfirmPop() {
    auto* confirm = ComPopupManager::ShowPopupOf<StoreBuyConfirmPopView>(kConfirmPopPath, PrePopHideType::NotHide,
                                                                         "GameStorePopup->ShowBuyConfirmPop");
    if (confirm == nullptr) {
        return;
    }
    // The price is rounded to whole gems, as 19.6 to 20, and the popup gets everything the trade
    // needs.
    confirm->StoreBuyConfirmPopInit(StoreRewardCount, storeRewardType, static_cast<int>(std::lround(StoreRewardPrice)),
                                    StoreBtnRank);
    engine::Ref<GameStorePopup> self(this);
    // The confirmed row comes back as an argument, so the trade doesn't depend on members that
    // another press may have overwritten.
    confirm->ConfirmBtnEvent = [self](const StoreTradeRow& row) {
        if (GameStorePopup* store = self.get()) {
            store->BuyConfirmPopClickCallBack(row);
        }
    };
}

void GameStorePopup::BuyConfirmPopClickCallBack(const StoreTradeRow& row) {
    // This path pays in gems, so only coins and energy can be bought by it.
    if (row.type != StoreRewardType::Coin && row.type != StoreRewardType::energy) {
        return;
    }
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    // A price of 0 is accepted, but a negative one would add gems and is refused, as is an empty
    // amount.
    if (!record || row.count <= 0 || row.price < 0) {
        return;
    }
    // Tested before anything changes: a short balance brings up the tip and scrolls to the gem
    // section.
    if (record->diamond() < row.price) {
        CommonPopView::Create(CommonPopTip::NotEnoughGems());
        MoveScrollViewByIndex(1);
        return;
    }
    // The gems paid and the amount bought reach the file in one commit: a stop between them must not
    // leave the gems gone and nothing received.
    const bool bought = PayTogether("store trade", record, {PayCurrency::Diamond, row.price}, [&] {
        if (row.type == StoreRewardType::Coin) {
            record->set_coinNum(SaturatedAdd(record->coinNum(), row.count));
        } else {
            // An energy trade may go beyond the maximum.
            record->set_energy(SaturatedAdd(record->energy(), row.count));
        }
        // The save's result is the grant's result, so PayTogether learns whether the new balance
        // was stored.
        return record->SaveState();
    });
    // On failure only the counters are refreshed; the effects, the reward popup and the analytics
    // below belong to a completed trade.
    if (!bought) {
        UpdateTopLeftUis(-1);
        return;
    }
    ComUiBarBase::SaveCrossDeviceOnMap();
    // The amount passed is 0 because the record already holds the new balances; passing the traded
    // amount here would count it again.
    if (UiDiamondControl* gems = UiDiamondControl::instance()) {
        gems->AddValueForEffect(0);
    }
    if (row.type == StoreRewardType::Coin) {
        if (UiCoinControl* coins = UiCoinControl::instance()) {
            coins->AddValueForEffect(0);
        }
    } else if (UiEnergyControl* energy = UiEnergyControl::instance()) {
        energy->AddValueForEffect(0);
    }
    UpdateTopLeftUis(-1);
    // The reward presentation belongs to the store's reward popup; without its template the
    // counters above show the trade.
    if (engine::Templates::Has(kRewardPopupPath)) {
        if (StoreRewardPopupView* reward = StoreRewardPopupView::Create()) {
            reward->StoreRewardPopInit(this, row.type, row.rank, row.count);
        }
    }
    analytics::Products received;
    received.AddVirtualCurrency(GetCurrencyKey(row.type), row.count);
    analytics::Products spent;
    spent.AddVirtualCurrency("Gem", row.price);
    game::GameDDNATransactionData::DDNANoMissionTransaction(
        &received, &spent, game::GameDDNATransactionData::shopButtonID(), false);
    if (row.type == StoreRewardType::Coin) {
        studio::MirraSignals::updatePriceSignal().Dispatch();
    } else {
        // The energy balance is read after the trade, so it already includes the amount received.
        // Coin trades send the price signal instead.
        platform::LMKAnalytics::LogEvent(4, "storePurchaseEnergy",
                                         {{"spentGem", row.price},
                                          {"receivedEnergy", row.count},
                                          {"balanceOfEnergy", record->energy()}});
    }
}

void GameStorePopup::BuyBtnClickCallBack() {
    if (storeRewardType != StoreRewardType::Diamond) {
        return;
    }
    // A rank without a gem pack gives None, and nothing is bought.
    const studio::MirraStoreID id = GameStoreItemConfigData::GemsPackOfRank(StoreBtnRank);
    if (id == studio::MirraStoreID::None) {
        return;
    }
    // The row's own button buys: it knows the discount the row shows and the sale it is under.
    for (const auto& ref : m_StoreItemViewArray) {
        GameStoreItemUIView* view = ref.get();
        if (view == nullptr || view->m_RewardType != StoreRewardType::Diamond || view->m_Index - 1 != StoreBtnRank) {
            continue;
        }
        if (auto* button = view->gameObject()->GetComponent<GameStoreItemButton>()) {
            // Fills in only what the button lacks, and does so before Buy, which works from the
            // button's own pack and view. An id that is already set is kept.
            if (button->m_StoreID == studio::MirraStoreID::None) {
                button->m_StoreID = id;
            }
            if (!button->m_UIView) {
                button->m_UIView = ref;
            }
            button->Buy();
            return;
        }
    }
    // Reached when no gem row has this rank or the matching row has no buy button.
    engine::Debug::LogError("GameStorePopup->BuyBtnClickCallBack: the gem row " + std::to_string(StoreBtnRank + 1) +
                            " has no buy button; nothing bought");
}

// An exact, case-sensitive match with the kind words of the template's rows; anything else is
// None, which callers treat as not a store row.
StoreRewardType GameStorePopup::GetStoreRewardTypeFromString(const std::string& text) {
    if (text == "Gems") {
        return StoreRewardType::Diamond;
    }
    if (text == "Energy") {
        return StoreRewardType::energy;
    }
    if (text == "Coins") {
        return StoreRewardType::Coin;
    }
    return StoreRewardType::None;
}

std::optional<StorePriceKeyValue> GameStorePopup::GetStorePriceKeyValue(StoreRewardType type, int index) {
    // None yields a default entry and not an empty optional, so has_value alone doesn't tell a
    // real row from this case.
    if (type == StoreRewardType::None) {
        return StorePriceKeyValue{};
    }
    return GameStoreItemConfigData::GetPriceData(type, index);
}

// These are the currency names used in the transaction data, in the singular, and not the row
// words: "Gem" here, "Gems" in a row's key. None gives an empty string.
std::string GameStorePopup::GetCurrencyKey(StoreRewardType type) {
    switch (type) {
    case StoreRewardType::Diamond:
        return "Gem";
    case StoreRewardType::energy:
        return "Energy";
    case StoreRewardType::Coin:
        return "Coin";
    case StoreRewardType::None:
        break;
    }
    return {};
}

} // namespace game
