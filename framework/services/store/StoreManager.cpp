/*
 * Turns a buy request into one of two payments and reports the outcome through a promise. A group
 * is first reduced to one item to buy: its only item, a pack's price item or an upgrade step. The
 * wallet path runs through BuyItemByCostArray to PayAndGrant and is settled before the call
 * returns. The in-app path dispatches a request and is settled by a listener on
 * iapPurchaseDoneSignal. The wallet and inventory models are the shared state, so PayAndGrant
 * snapshots both before it writes.
 */
#include "framework/services/store/StoreManager.h"

#include "runtime/engine/core/Debug.h"

#include <algorithm>

namespace fw {

namespace {
using Promise = async::Promise<BuyItemResult>;

// An already settled promise for group requests refused before a payment starts; it carries no
// in-app result.
Promise Resolved(BuyItemResultCode code) {
    return Promise::Resolved(BuyItemResult(code, std::nullopt));
}
} // namespace

std::string BuyItemResultCodeName(BuyItemResultCode code) {
    switch (code) {
    case BuyItemResultCode::Success:
        return "Success";
    case BuyItemResultCode::RestrictionsNotMet:
        return "RestrictionsNotMet";
    case BuyItemResultCode::InsufficientCurrency:
        return "InsufficientCurrency";
    case BuyItemResultCode::InAppPurchaseFailed:
        return "InAppPurchaseFailed";
    case BuyItemResultCode::Error:
        return "Error";
    }
    // A value with no case above is named by its number, so 42 gives "42".
    return std::to_string(static_cast<int>(code));
}

std::string CurrencyTypeName(CurrencyType type) {
    switch (type) {
    case CurrencyType::AutoDetect:
        return "AutoDetect";
    case CurrencyType::VirtualCurrency:
        return "VirtualCurrency";
    case CurrencyType::HardCurrency:
        return "HardCurrency";
    }
    return std::to_string(static_cast<int>(type));
}

void StoreManager::Log(const std::string& message) const {
    engine::Debug::Log(std::string(Tag) + ": " + message);
}

void StoreManager::LogError(const std::string& message) const {
    engine::Debug::LogError(std::string(Tag) + ": " + message);
}

std::string StoreManager::CurrencyKey(CurrencyType currencyType) {
    switch (currencyType) {
    case CurrencyType::VirtualCurrency:
        return CurrenciesTypeName(CurrenciesType::soft);
    case CurrencyType::HardCurrency:
        return CurrenciesTypeName(CurrenciesType::hard);
    case CurrencyType::AutoDetect:
        break;
    }
    return {};
}

// Without a billing service the answer is false, so BuyItemByIAP goes on to dispatch its request.
bool StoreManager::IsPurchaseInProgress() const {
    return billingService && billingService->IsPurchaseInProgress();
}

Promise StoreManager::BuyItem(const std::string& itemId, CurrencyType currencyType) {
    Promise promise;
    const std::optional<ItemConfigData> item = itemConfigModel->GetItem(itemId);
    if (!item) {
        LogError("no configured item with id " + itemId);
        promise.Resolve(BuyItemResult(BuyItemResultCode::Error, std::nullopt));
        return promise;
    }
    switch (currencyType) {
    case CurrencyType::VirtualCurrency:
        promise.Resolve(BuyItemWithVC(*item));
        break;
    // Here HardCurrency means an in-app purchase, whereas CurrencyKey maps the same value to the
    // wallet's hard currency.
    case CurrencyType::HardCurrency:
        BuyItemByIAP(*item, promise);
        break;
    case CurrencyType::AutoDetect:
        // Wallet costs are tested first, so an item with both costs and an in-app product is paid
        // from the wallet; the in-app way must then be asked for with HardCurrency.
        if (ItemConfigModel::HasAnyCosts(*item)) {
            promise.Resolve(BuyItemWithVC(*item));
        } else if (ItemConfigModel::IsInAppItem(*item)) {
            BuyItemByIAP(*item, promise);
        } else {
            engine::Debug::LogError("Attempted to purchase an item with no defined costs");
            promise.Resolve(BuyItemResult(BuyItemResultCode::Error, std::nullopt));
        }
        break;
    }
    return promise;
}

BuyItemResult StoreManager::BuyItemWithVC(const ItemConfigData& item,
                                          const std::vector<GameElementData>& packContents,
                                          const std::function<bool()>& alsoWrite) {
    // The alternative costs are the price of items without costs, never a fallback for an
    // unaffordable price.
    if (!item.costs.empty()) {
        // With costs of 100 soft and alternative costs of 5 hard, only the 100 soft counts: a
        // player with 5 hard and no soft gets InsufficientCurrency.
        return BuyItemByCostArray(item.id, item.costs, packContents, alsoWrite);
    }
    if (!item.alternativeCosts.empty()) {
        return BuyItemByCostArray(item.id, item.alternativeCosts, packContents, alsoWrite);
    }
    // An item with no price in either list is an error, not a free item.
    return BuyItemResult(BuyItemResultCode::Error, std::nullopt);
}

// The checks run before any write, so a refusal by them leaves the wallet and inventory untouched.
// Restrictions come first: an item both restricted and unaffordable answers RestrictionsNotMet.
BuyItemResult StoreManager::BuyItemByCostArray(const std::string& itemId,
                                               const std::vector<GameElementData>& costs,
                                               const std::vector<GameElementData>& packContents,
                                               const std::function<bool()>& alsoWrite) {
    if (!restrictionVerifier->VerifyRestrictions(itemConfigModel->GetRestrictions(itemId))) {
        engine::Debug::Log("StoreManager.BuyItemByCostArray - Restrictions not met for item - " + itemId);
        return BuyItemResult(BuyItemResultCode::RestrictionsNotMet, std::nullopt);
    }
    // This only tests the balance; the price is taken in PayAndGrant, where DecreaseCurrency can
    // still refuse.
    if (!currencyStateModel->SufficientCurrency(costs)) {
        engine::Debug::Log("StoreManager.BuyItemByCostArray - Insufficient currency for item - " + itemId);
        return BuyItemResult(BuyItemResultCode::InsufficientCurrency, std::nullopt);
    }
    const std::optional<ItemConfigData> item = itemConfigModel->GetItem(itemId);
    if (!item) {
        LogError("could not take the price of " + itemId);
        return BuyItemResult(BuyItemResultCode::Error, std::nullopt);
    }
    // The item itself leads the list, so a price item with two contents makes three elements in a
    // single grant.
    std::vector<GameElementData> bought{ItemConfigModel::ToGameElement(*item)};
    // The price item of a pack is bought with the pack's contents, in the same commit.
    for (const GameElementData& content : packContents) {
        bought.push_back(content);
    }
    std::string failure;
    if (!PayAndGrant(costs, bought, alsoWrite, failure)) {
        LogError("buying " + itemId + " failed (" + failure + "); nothing is taken or granted");
        return BuyItemResult(BuyItemResultCode::Error, std::nullopt);
    }
    // Dispatched only after PayAndGrant succeeded, so listeners do not hear of a reward that was
    // rolled back. Only the bought item is looked at, not the pack contents granted with it.
    if (item->itemType == ItemType::Reward) {
        rewardItemBoughtSignal->Dispatch(*item);
    }
    return BuyItemResult(BuyItemResultCode::Success, std::nullopt);
}

bool StoreManager::PayAndGrant(const std::vector<GameElementData>& costs,
                               const std::vector<GameElementData>& elements,
                               const std::function<bool()>& alsoWrite, std::string& failure) {
    // Both snapshots must be taken before the writes run, because they are what the models are
    // restored from on failure.
    auto walletBefore = currencyStateModel->SnapshotRecord();
    auto inventoryBefore = inventoryStateModel->SnapshotRecord();
    bool paid = false;
    // The order matters: a refused price stops before anything is granted, and alsoWrite comes
    // last because an upgrade's switch looks at the steps owned, which must already include the
    // bought one. The first step to fail sets the reason and skips the rest.
    auto writes = [&] {
        if (!currencyStateModel->DecreaseCurrency(costs)) {
            failure = "the price could not be taken";
            return false;
        }
        // Set once the wallet has changed; it decides below whether the restored wallet has to be
        // saved again.
        paid = true;
        const auto granted = collectGameElementsSignal->DispatchGrant(elements);
        if (!granted.Granted()) {
            failure = granted.failure.empty() ? std::string("not granted") : granted.failure;
            return false;
        }
        if (alsoWrite && !alsoWrite()) {
            failure = "the state the item is bought for could not be written";
            return false;
        }
        return true;
    };
    const std::shared_ptr<IGameDB> db = currencyStateModel->_gameDB;
    // Without a database the writes run directly and their own result decides.
    if (db ? db->SaveTogether(writes) : writes()) {
        return true;
    }
    // A step that refuses leaves a reason, so an empty one means no step refused and the save
    // itself did not go through.
    if (failure.empty()) {
        failure = "not saved";
    }
    // Nothing of it reached the file: the wallet and the inventory in memory go back to it.
    currencyStateModel->RestoreRecord(std::move(walletBefore));
    inventoryStateModel->RestoreRecord(std::move(inventoryBefore));
    // For example, a wallet of 100 pays 30 and the grant is refused: memory went to 70, the
    // snapshot brings back 100, and this save puts 100 over a stored 70. If the price itself was
    // refused, paid is false and no save is made.
    if (paid) {
        currencyStateModel->Save(); // a database without transactions has written the price already
    }
    return false;
}

// Settles the promise at once with Error when the purchase cannot start; otherwise leaves it to
// the listener, which holds a copy and may run long after this returns.
void StoreManager::BuyItemByIAP(const ItemConfigData& item, const Promise& promise) {
    const std::optional<IAPConfigData> iap = iapConfigModel->GetIAP(item.iapConfigId);
    if (!iap) {
        LogError(".PurchaseItemByIAP - Could not find iap data for item : " + item.id);
        promise.Resolve(BuyItemResult(BuyItemResultCode::Error, std::nullopt));
        return;
    }
    // Outcomes are matched by product id, and one without an id matches any waiting listener, so
    // two purchases at once could settle each other's promises. The second request is refused, not
    // queued.
    if (IsPurchaseInProgress()) {
        Log(".PurchaseItemByIAP - Purchase is in progress - ignoring new purchase request for item : " +
            item.id);
        promise.Resolve(BuyItemResult(BuyItemResultCode::Error, std::nullopt));
        return;
    }
    // Settled by the outcome of this product, or by one naming no product (a cancel, a failure);
    // an outcome of another product (a late or redelivered one) is left alone.
    const std::string productId = IAPConfigModel::GetIAPId(*iap);
    // The listener has to remove itself, but its id exists only once AddListener returns. The
    // shared cell is captured first, filled by the assignment and read when the signal fires.
    auto listener = std::make_shared<inject::ListenerId>(0);
    // Weak, because the signal holds the listener: an owning pointer inside it would form a cycle
    // and keep the signal alive.
    std::weak_ptr<IAPPurchaseDoneSignal> signal = iapPurchaseDoneSignal;
    *listener = iapPurchaseDoneSignal->AddListener(
        [promise, productId, listener, signal](const fw::PurchaseIAPResult& result) {
            // While waiting for "gems_small", an outcome for "noads" is passed over and the
            // listener stays; one with an empty id goes on and settles the promise.
            if (!result.purchasedItem.id.empty() && result.purchasedItem.id != productId) {
                return;
            }
            // Removed before the promise resolves, so a continuation that buys again does not find
            // this listener still waiting.
            if (auto done = signal.lock()) {
                done->RemoveListener(*listener);
            }
            // Every code but Success becomes InAppPurchaseFailed; the full result travels with it
            // for callers that need the cause.
            const BuyItemResultCode code = result.result == fw::PurchaseIAPResultCode::Success
                                               ? BuyItemResultCode::Success
                                               : BuyItemResultCode::InAppPurchaseFailed;
            promise.Resolve(BuyItemResult(code, result));
        });
    // Dispatched last, so an answer that arrives during the dispatch finds the listener added and
    // its id stored.
    requestPurchaseInAppItemSignal->Dispatch(*iap);
}

Promise StoreManager::BuyItemGroup(const std::string& itemGroupId) {
    const std::optional<ItemGroupConfigData> group = itemGroupConfigModel->GetGroup(itemGroupId);
    if (!group) {
        engine::Debug::LogError("Attempted to buy a non existing group with id " + itemGroupId);
        return Resolved(BuyItemResultCode::Error);
    }
    // Any type other than Upgrades is bought as a pack.
    if (group->type == ItemGroupConfigType::Upgrades) {
        return BuyUpgrade(*group);
    }
    return BuyItemPack(*group);
}

Promise StoreManager::BuyItemPack(const ItemGroupConfigData& group) {
    if (group.items.empty()) {
        engine::Debug::LogError("BuyItemPack - Group contains no items");
        return Resolved(BuyItemResultCode::Error);
    }
    // A pack of one item is that item: buying it grants it.
    if (group.items.size() == 1) {
        return BuyItem(group.items.front(), CurrencyType::AutoDetect);
    }
    // Several items have no single price of their own, so the group's price item stands for them
    // in the payment.
    const std::optional<ItemConfigData> packCost = itemGroupConfigModel->GetPackCost(group.id);
    if (!packCost) {
        engine::Debug::LogError(
            "Cannot find Pack cost - item groups with more than one item require a pack cost item");
        return Resolved(BuyItemResultCode::Error);
    }
    std::vector<GameElementData> contents;
    for (const std::string& id : itemGroupConfigModel->GetItemIds(group.id)) {
        const std::optional<ItemConfigData> item = itemConfigModel->GetItem(id);
        // The price item is left out because BuyItemByCostArray already puts the bought item in
        // the grant; listing it here as well would grant it twice.
        if (item && item->itemType != ItemType::PackCost) {
            contents.push_back(ItemConfigModel::ToGameElement(*item));
        }
    }
    // Logs a failure and hands the result on unchanged, so it serves both the immediate wallet
    // result and the in-app promise's Then.
    auto logFailed = [this](const BuyItemResult& result) {
        if (result.resultCode != BuyItemResultCode::Success) {
            Log("BuyItemPack - Will not collect game elements since buy attempt failed. Result code: " +
                BuyItemResultCodeName(result.resultCode));
        }
        return result;
    };
    // Paid with currency: the price, the price item and the contents in one commit.
    if (ItemConfigModel::HasAnyCosts(*packCost)) {
        return Promise::Resolved(logFailed(BuyItemWithVC(*packCost, contents)));
    }
    // Paid with money: the purchase command grants the contents with the price item, in the commit
    // that marks the purchase granted, so nothing is left to collect here.
    return BuyItem(packCost->id, CurrencyType::AutoDetect).Then(logFailed);
}

// Picks the step to buy, then pays for it. In a group of a, b, c with none in use it buys a; with
// a step in use it buys the one GetNextUpgradeItemId names, and answers Error when there is none.
Promise StoreManager::BuyUpgrade(const ItemGroupConfigData& group) {
    const std::string current = itemGroupConfigModel->GetUsedItemId(group);
    std::string toBuy;
    if (current.empty()) {
        if (group.items.empty()) {
            LogError("upgrade group " + group.id + " has no items");
            return Resolved(BuyItemResultCode::Error);
        }
        toBuy = group.items.front();
    } else {
        const std::optional<std::string> next = itemGroupConfigModel->GetNextUpgradeItemId(current, group.id);
        if (!next) {
            engine::Debug::LogError("Cannot upgrade item since - no upgrade available for item in group " +
                                    group.id);
            return Resolved(BuyItemResultCode::Error);
        }
        toBuy = *next;
    }
    // The step in use moves to the furthest one owned, in the commit that grants the bought one.
    const auto switchInUse = [this, group] { return itemGroupConfigModel->UseFurthestOwnedStep(group); };
    const auto logFailed = [this](const BuyItemResult& result) {
        if (result.resultCode != BuyItemResultCode::Success) {
            Log("BuyUpgrade - Will not collect item since buy attempt failed. Result code: " +
                BuyItemResultCodeName(result.resultCode));
        }
        return result;
    };
    const std::optional<ItemConfigData> item = itemConfigModel->GetItem(toBuy);
    // A step missing from the item configuration also skips this branch; BuyItem below then logs
    // it and answers Error.
    if (item && ItemConfigModel::HasAnyCosts(*item)) {
        // Paid with currency: the price, the step and the switch in one commit, so a stop between
        // them can neither leave the old step in use (bought again at the next tap) nor none.
        return Promise::Resolved(logFailed(BuyItemWithVC(*item, {}, switchInUse)));
    }
    // Paid with money: the purchase's grant puts the step in use in its own commit, whenever and
    // in whichever run the store delivers it.
    return BuyItem(toBuy, CurrencyType::AutoDetect).Then(logFailed);
}

// An empty list means no price rather than a price of nothing, so an item with both lists empty
// answers false.
bool StoreManager::HasSufficientCurrencyForItem(const ItemConfigData& item) {
    return (!item.costs.empty() && currencyStateModel->SufficientCurrency(item.costs)) ||
           (!item.alternativeCosts.empty() && currencyStateModel->SufficientCurrency(item.alternativeCosts));
}

// Narrows a local copy of the configured items: owned ones are erased, then one remaining item
// that passes the price tests is enough for true.
bool StoreManager::AnyItemAvailableToBuy(CurrencyType currencyType) {
    std::vector<ItemConfigData> candidates = itemConfigModel->GetAllItems();
    for (const ItemData& owned : inventoryStateModel->GetState().items) {
        auto it = std::find_if(candidates.begin(), candidates.end(),
                               [&](const ItemConfigData& item) { return item.id == owned.itemConfigId; });
        if (it != candidates.end()) {
            candidates.erase(it);
        }
    }
    const std::string key = CurrencyKey(currencyType);
    auto pricedOtherwise = [&](const ItemConfigData& item) {
        // An empty key, as AutoDetect gives, turns the currency filter off.
        if (key.empty()) {
            return false;
        }
        // One entry in another currency, in either list, rules the item out: with the key "soft",
        // a price of 100 soft and 5 hard does not count even if the player has both.
        auto other = [&](const GameElementData& cost) { return cost.key != key; };
        return std::any_of(item.costs.begin(), item.costs.end(), other) ||
               std::any_of(item.alternativeCosts.begin(), item.alternativeCosts.end(), other);
    };
    // Restrictions are not tested here, so an item that makes this true can still answer
    // RestrictionsNotMet when bought.
    return std::any_of(candidates.begin(), candidates.end(), [&](const ItemConfigData& item) {
        return ItemConfigModel::HasAnyCosts(item) && !pricedOtherwise(item) &&
               HasSufficientCurrencyForItem(item);
    });
}

} // namespace fw
