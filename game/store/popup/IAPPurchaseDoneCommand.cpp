/*
 * Turns a successful store purchase into granted goods. Execute maps the product id to a store id,
 * then tries the sources in a fixed order: backend package, fixed bundle, festival pack, and last
 * the special offer, gem or wheel handling. Package, gem and bundle grants that cannot be made go
 * through RefuseGrant to the purchase ledger. Popups, price refreshes and transaction analytics of
 * the package and gem grants wait in AfterGrant until the commit holds. The discount and package
 * recorded at the press come from the static PurchaseStart helpers and are read back here by
 * transaction id.
 */
#include "game/store/popup/IAPPurchaseDoneCommand.h"

#include "game/core/analytics/GameDDNAManager.h"
#include "game/core/analytics/GameDDNATransactionData.h"
#include "analytics/Products.h"
#include "framework/data/GameElementData.h"
#include "framework/data/IAPConfigModel.h"
#include "framework/data/IGameDB.h"
#include "framework/data/ItemConfigModel.h"
#include "framework/services/store/IAPLedgerStateModel.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameIAPLinkedGLD.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameRewardData.h"
#include "game/core/MirraRootData.h"
#include "game/core/PlayerAction.h"
#include "game/core/GameDressStateModel.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/core/GameBuyClothesSignal.h"
#include "game/core/GameBuySpecialOfferSignal.h"
#include "game/store/core/IMirraStoreConfigData.h"
#include "game/store/offers/SpecialOfferControl.h"
#include "game/store/popup/GameStorePopup.h"
#include "game/store/popup/StoreDiscount.h"
#include "game/store/popup/StoreRewardPopupView.h"
#include "game/store/wheels/GameBuyPremiumWheelSignal.h"
#include "game/store/wheels/GamePremiumWheelPopup.h"
#include "online/liveops/FestivalControl.h"
#include "online/liveops/GameBEConfig.h"
#include "online/liveops/GameBEControl.h"
#include "online/liveops/GameBEDDNALog.h"
#include "online/liveops/GameBEStoreData.h"
#include "online/liveops/GameBEStoreItemData.h"
#include "online/liveops/GameCampaignNewIAPBuy.h"
#include "online/save/GameGLDtoCDP.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/json/JsonMapper.h"
#include "studio/core/data/MirraSignals.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/scenes/IMirraSceneGlobalData.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using studio::MirraStoreID;

constexpr const char* kStoreTestAction = "store_IAPPurchaseDoneCommand";

void UpdatePrices() {
    studio::MirraSignals::updatePriceSignal().Dispatch();
}

// Looked up anew on each call and may be null, so callers test it before they write.
std::shared_ptr<GameRecordStateModel> Record() {
    return studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
}

void SendStoreTest(const std::string& productId) {
    if (auto* ddna = game::GameDDNAManager::Instance()) {
        ddna->SendStoreTestDDNA(productId, kStoreTestAction);
    }
}

void CleanClickedTime(const std::string& productId) {
    if (auto* ddna = game::GameDDNAManager::Instance()) {
        ddna->CleanStoreClickedTime(productId);
    }
}

// Gathers the clothes of both price kinds, coin pieces first and then diamond pieces. Null entries
// are skipped and the rest copied, so the result does not depend on the bundle's lifetime.
std::vector<ClothesData> WonClothes(const GameRewardData& bundle) {
    std::vector<ClothesData> clothes;
    for (const auto* list : {&bundle.gainCoinClotheData, &bundle.gainDiamondClotheData}) {
        for (const auto& cloth : *list) {
            if (cloth) {
                clothes.push_back(*cloth);
            }
        }
    }
    return clothes;
}

// The signal type is named by the caller and the arguments are deduced. With no such signal bound,
// nothing is dispatched and the grant goes on.
template <class S, class... A> void DispatchIfBound(A&&... args) {
    if (auto signal = studio::MirraRoot::TryGetInstance<S>()) {
        signal->Dispatch(std::forward<A>(args)...);
    }
}

// What a grant shows and sends: run by the purchase command once the grant's commit held (at once
// without a ledger). It captures no command, which is gone by then.
void AfterGrant(std::function<void()> effect) {
    if (auto ledger = studio::MirraRoot::TryGetInstance<fw::IAPLedgerStateModel>()) {
        ledger->AfterGrant(std::move(effect));
    } else {
        effect();
    }
}

// These ids have no content of their own: what they sell is known only from a backend package, so
// Execute refuses them when it finds none.
bool IsBackendPack(MirraStoreID id) {
    return id == MirraStoreID::BE199Pack || id == MirraStoreID::BE299Pack || id == MirraStoreID::BE399Pack;
}

// A range test on the enum values, both ends included. It holds only while GemsPack1 to GemsPack6
// stay contiguous in MirraStoreID; an unrelated id placed between them would be treated as a gem
// pack.
bool IsGemsPack(MirraStoreID id) {
    const int value = static_cast<int>(id);
    return value >= static_cast<int>(MirraStoreID::GemsPack1) && value <= static_cast<int>(MirraStoreID::GemsPack6);
}

} // namespace

// The game:: qualifier matters: without it the name would resolve to this member and call itself
// forever.
int IAPPurchaseDoneCommand::DiscountedGems(int rewardsCount, double discount) {
    return game::DiscountedGems(rewardsCount, discount);
}

// Asks the ledger by transaction id, not by product id, so two purchases of the same pack can each
// carry their own discount.
double IAPPurchaseDoneCommand::Discount() const {
    auto ledger = studio::MirraRoot::TryGetInstance<fw::IAPLedgerStateModel>();
    return ledger ? ledger->DiscountOf(purchaseResult.purchasedItem.transactionId) : 0.0;
}

// With a ledger the refusal is recorded there; without one it is just logged. It does not stop the
// caller, which has to return by itself.
void IAPPurchaseDoneCommand::RefuseGrant(const std::string& reason) {
    const std::string text = "IAPPurchaseDoneCommand: " + reason;
    if (auto ledger = studio::MirraRoot::TryGetInstance<fw::IAPLedgerStateModel>()) {
        ledger->RefuseGrant(text);
    } else {
        engine::Debug::LogError(text);
    }
}

// Reads back the JSON that PurchaseStartPackage produced. No ledger, no delivery entry, an empty
// text, unreadable JSON or a foreign store id all give nullopt, and Execute then falls back to the
// running sale.
std::optional<online::GameBEStoreItemData> IAPPurchaseDoneCommand::KeptBEPackage(MirraStoreID id) const {
    auto ledger = studio::MirraRoot::TryGetInstance<fw::IAPLedgerStateModel>();
    const fw::IAPDeliveredEntry* entry =
        ledger ? ledger->Delivered(purchaseResult.purchasedItem.transactionId) : nullptr;
    if (entry == nullptr || entry->package.empty()) {
        return std::nullopt;
    }
    json::JsonResult<online::GameBEStoreItemData> read =
        json::FromJson<online::GameBEStoreItemData>(entry->package);
    if (!read.ok()) {
        engine::Debug::LogError("IAPPurchaseDoneCommand: the backend package kept with the purchase of " +
                                ToString(id) + " is unreadable (" + read.error().ToString() + "); not used");
        return std::nullopt;
    }
    // A package is honoured for its own store id alone. A text that parses but names another id
    // would otherwise grant the contents of a different pack.
    if (read.value().storeID != static_cast<int>(id)) {
        engine::Debug::LogError("IAPPurchaseDoneCommand: the backend package kept with the purchase of " +
                                ToString(id) + " sells store id " + std::to_string(read.value().storeID) +
                                "; not used");
        return std::nullopt;
    }
    return std::move(read).value();
}

// The counterpart of KeptBEPackage: both use the same JSON mapping of GameBEStoreItemData, so a
// change to that type also affects texts already kept with pending purchases. An unknown product
// or an item not on sale gives an empty string, which KeptBEPackage takes as no package.
std::string IAPPurchaseDoneCommand::PurchaseStartPackage(const std::string& productId) {
    const std::optional<MirraStoreID> id = StoreIdOfProduct(productId);
    if (!id) {
        return {};
    }
    const online::GameBEStoreItemData* item = GetBEStoreItemData(*id);
    return item != nullptr ? json::ToJson(*item) : std::string();
}

// The writes run inside one commit and the result says whether it held. Without a game record
// there is no player state to roll back, so the writes go straight to the ledger's database; with
// neither ledger nor database the answer is false and the writes never run.
bool IAPPurchaseDoneCommand::CommitGrant(const std::function<bool()>& writes) {
    auto record = Record();
    if (!record) {
        auto ledger = studio::MirraRoot::TryGetInstance<fw::IAPLedgerStateModel>();
        return ledger && ledger->_gameDB && ledger->_gameDB->SaveTogether(writes);
    }
    // The records the grants here change; a failed commit puts them and the bars back.
    PlayerAction action("purchase grant", record);
    // The dress state has to join before Commit, since PurchaseFestivalPack changes it along with
    // the game record and both must be undone together.
    action.TakePart(studio::MirraRoot::TryGetInstance<GameDressStateModel>());
    return action.Commit(writes);
}

bool IAPPurchaseDoneCommand::OnMap() {
    auto scene = studio::MirraRoot::TryGetInstance<studio::IMirraSceneGlobalData>();
    return scene && scene->CurSceneID() == studio::MirraSceneID::Map;
}

void IAPPurchaseDoneCommand::SaveCrossDevice() {
    if (auto* copy = online::GameGLDtoCDP::Instance()) {
        copy->SaveData();
    }
}

// Applies to gem packs alone; other products start with 0. A negative festival value is raised to
// 0, so a sale of -0.2 would count as no discount.
double IAPPurchaseDoneCommand::PurchaseStartDiscount(const std::string& productId) {
    online::FestivalControl* festivals = MirraRootData::FestivalControl();
    if (festivals == nullptr) {
        return 0.0;
    }
    const std::optional<MirraStoreID> id = StoreIdOfProduct(productId);
    return id && IsGemsPack(*id) ? std::max(0.0f, festivals->CurFestivalStoreDiscount(*id)) : 0.0;
}

// Goes from product id to IAP entry to store item. A missing configuration is logged, while a
// product that is merely unknown returns nullopt silently, because callers such as StoreItemSells
// use this as a plain question.
std::optional<MirraStoreID> IAPPurchaseDoneCommand::StoreIdOfProduct(const std::string& productId) {
    auto iapModel = studio::MirraRoot::TryGetInstance<fw::IAPConfigModel>();
    auto storeConfig = studio::MirraRoot::TryGetInstance<IMirraStoreConfigData>();
    if (!iapModel || !storeConfig) {
        engine::Debug::LogError("IAPPurchaseDoneCommand: no IAP configuration or store configuration; " +
                                engine::SystemInfo::MaskSecret(productId) + " grants nothing here");
        return std::nullopt;
    }
    const fw::IAPConfigData* iap = iapModel->GetIAPByPurchaseId(productId);
    if (iap == nullptr) {
        return std::nullopt;
    }
    // The entry's own id is tried first as a store item id. Only when that finds nothing is the
    // framework item selling the entry looked up and its id tried instead.
    MirraStoreItemData* item = storeConfig->GetItemData(iap->id);
    if (item == nullptr) {
        // Store items name the framework item that sells the IAP entry.
        if (auto items = studio::MirraRoot::TryGetInstance<fw::ItemConfigModel>()) {
            if (auto sold = items->GetItemByIapConfigId(iap->id)) {
                item = storeConfig->GetItemData(sold->id);
            }
        }
    }
    if (item == nullptr) {
        return std::nullopt;
    }
    return item->Id;
}

// The order of the branches decides what is granted, since the first matching source returns. The
// festival step is the exception: it may grant nothing, and control then continues to the offer,
// gem and wheel cases.
void IAPPurchaseDoneCommand::Execute() {
    if (purchaseResult.result != fw::PurchaseIAPResultCode::Success) {
        return;
    }
    const std::optional<MirraStoreID> id = StoreIdOfProduct(purchaseResult.purchasedItem.id);
    if (!id) {
        engine::Debug::LogError("IAPPurchaseDoneCommand: no store item sells " +
                                engine::SystemInfo::MaskSecret(purchaseResult.purchasedItem.id));
        UpdatePrices();
        return;
    }
    // The package kept with the purchase wins over the one on sale now, so the player gets what
    // was offered at the press even if the sale has changed since.
    std::optional<online::GameBEStoreItemData> backend = KeptBEPackage(*id);
    if (!backend) {
        // The item is copied out of the store data, because the entry for this id is removed from
        // that data once the grant has run.
        if (const online::GameBEStoreItemData* item = GetBEStoreItemData(*id)) {
            backend = *item;
        }
    }
    if (backend) {
        PurchaseBEItem(*backend, *id);
        if (online::GameBEControl* be = online::GameBEControl::Instance(); be != nullptr && be->m_StoreData) {
            be->m_StoreData->RemovePurchaseData(static_cast<int>(*id));
        }
        return;
    }
    if (IsBackendPack(*id)) {
        // Paid for a package that is neither kept with the purchase nor on sale now: it stays
        // delivered and unconsumed, to be granted once its package is known again.
        RefuseGrant("the backend pack " + ToString(*id) + " has no kept package and no running sale; "
                    "nothing granted now");
        UpdatePrices();
        return;
    }
    // Ids with a fixed bundle end here, with or without a goods control, and never reach the
    // festival or gem handling below.
    if (std::optional<GameRewardData> bundle = online::GameBEConfig::GetRewardData(static_cast<int>(*id))) {
        if (auto* goods = GameGoodsControl::Instance()) {
            goods->SaveRewardData(*bundle, false, false);
        } else {
            RefuseGrant("no goods control; the clothes of " + ToString(*id) + " are not granted");
        }
        return;
    }
    // Runs for any id that got this far and does nothing unless a configured pack carries that
    // store id.
    PurchaseFestivalPack(*id);
    if (*id == MirraStoreID::SpecialOffer || *id == MirraStoreID::StarterPack) {
        SpecialOfferControl::CheckSpecialOfferStep(true);
        SpecialOfferControl::FlyPurchaseReward(*id);
        return;
    }
    if (IsGemsPack(*id)) {
        PurchaseGems(*id);
    } else if (*id == MirraStoreID::SilverSpinTheWheel || *id == MirraStoreID::GoldSpinTheWheel) {
        PurchaseWheel();
    }
}

// BEReady is tested before the instance is dereferenced. The result points into the store data and
// is null when that data is absent or has no purchase recorded for the id.
const online::GameBEStoreItemData* IAPPurchaseDoneCommand::GetBEStoreItemData(MirraStoreID id) {
    if (!online::GameBEControl::BEReady()) {
        return nullptr;
    }
    const auto& data = online::GameBEControl::Instance()->m_StoreData;
    return data ? data->GetPurchaseData(static_cast<int>(id)) : nullptr;
}

// Grants first, then presents. The goods and the clothes signal are handled at once, within the
// running grant, while everything the player sees waits in AfterGrant.
void IAPPurchaseDoneCommand::PurchaseBEItem(const online::GameBEStoreItemData& item, MirraStoreID id) {
    const std::string& productId = purchaseResult.purchasedItem.id;
    SendStoreTest(productId);
    const GameRewardData bundle = item.GetRewardData();
    // Taken before the grant, as SaveRewardData needs its inverse. The effect later looks up the
    // popup again, because the store may have closed by then and an old pointer would dangle.
    const bool storeOpen = GameStorePopup::Instance() != nullptr;
    auto* goods = GameGoodsControl::Instance();
    if (goods == nullptr) {
        RefuseGrant("no goods control; the backend package is not granted");
        return;
    }
    goods->SaveRewardData(bundle, !storeOpen, false);
    DispatchIfBound<GameBuyClothesSignal>(WonClothes(bundle));
    // Everything is captured by value: item refers to a local of Execute and productId to a field
    // of the command, and neither outlives this call.
    AfterGrant([item, id, bundle, storeOpen, productId] {
        online::GameBEDDNALog::CreateTransactionData(item).Send();
        const auto currency = bundle.GetOnlyCurrencyData();
        GameStorePopup* store = GameStorePopup::Instance();
        // The reward popup can show one currency amount, so it needs a currency-only bundle and a
        // store that was open at the grant and still is. Any other case uses the fly effect.
        if (bundle.IsOnlyCurrency() && storeOpen && store != nullptr && currency) {
            if (!OnMap()) {
                SaveCrossDevice();
            }
            if (auto* view = StoreRewardPopupView::Create()) {
                view->StoreRewardPopInit(store, currency->First,
                                         GameIAPLinkedGLD::GetStoreGemsIndex(static_cast<int>(id)), currency->Second);
            }
            UpdatePrices();
        } else {
            online::GameCampaignNewIAPBuy::PurchaseFlyEffect(bundle, item);
        }
        CleanClickedTime(productId);
        // Complements the save in the popup branch above: that one runs off the map and this one
        // on it, so a grant copies its data at most once.
        if (OnMap()) {
            SaveCrossDevice();
        }
    });
}

// Grants each configured pack whose store id matches; entries with store id -1 are passed over.
// Without a festival control or a game record nothing happens.
void IAPPurchaseDoneCommand::PurchaseFestivalPack(MirraStoreID id) {
    online::FestivalControl* festivals = MirraRootData::FestivalControl();
    auto record = Record();
    if (festivals == nullptr || !record) {
        return;
    }
    auto dress = studio::MirraRoot::TryGetInstance<GameDressStateModel>();
    std::string lastTag;
    for (const auto& pack : festivals->m_ConfigData.festivalPackDatas) {
        if (pack.storeId == -1 || pack.storeId != static_cast<int>(id)) {
            continue;
        }
        for (const auto& piece : GameAssetsControl::GetSpecialOfferOutfit(pack.packTag)) {
            if (!piece) {
                continue;
            }
            if (dress) {
                dress->PurchaseItem(piece->id);
            }
            engine::Debug::LogError("QQQQQ IAPPurchaseDoneCommand du " + piece->id);
        }
        // The tag is stored both as a flag and in the list of bought packs, then saved at once for
        // this pack before the next one is looked at.
        record->SetData(pack.packTag, true);
        record->AddPurchesedSpecialOfferPack(pack.packTag);
        record->SaveState();
        lastTag = pack.packTag;
    }
    // Sent once after the loop. If several packs share the store id, all are granted but the
    // signal carries the last tag.
    if (!lastTag.empty()) {
        DispatchIfBound<GameBuySpecialOfferSignal>(lastTag);
    }
}

// Works out the amount, adds it to the balance and saves, and only then queues the presentation. A
// missing row, a missing record or a failed save refuses the grant before any popup or transaction
// is queued.
void IAPPurchaseDoneCommand::PurchaseGems(MirraStoreID id) {
    const std::string& productId = purchaseResult.purchasedItem.id;
    const int index = GameIAPLinkedGLD::GetStoreGemsIndex(static_cast<int>(id));
    GameIAPLinkedGLD* linked = GameAssetsControl::gameIAPLinkedGLD();
    // A missing table and a negative index both become an empty price, so the single check below
    // covers them together with an unreadable row.
    const std::optional<StorePriceKeyValue> price =
        linked != nullptr && index >= 0 ? linked->GetStoreBuyGemsPrice(index) : std::nullopt;
    auto record = Record();
    if (!price || !record) {
        // Paid for and sold by a store item: the purchase stays delivered and unconsumed, so a later
        // start (with a mended table) grants it.
        RefuseGrant(std::string(record ? "no readable \"USD-GEMS\" row for " : "no game record for ") +
                    ToString(id) + "; nothing granted");
        UpdatePrices();
        return;
    }
    // Uses the discount kept for this transaction, not the festival running now, so a sale that
    // ended between payment and grant still counts.
    const int gems = DiscountedGems(price->RewardsCount, Discount());
    SendStoreTest(productId);
    engine::Debug::LogError(std::string("FFFFFF UiDiamondControl is ") +
                            (UiDiamondControl::instance() == nullptr ? "True" : "False"));
    record->set_diamond(fw::GameElementData::SaturatedSum(record->diamond(), gems, "diamond"));
    // The save has to succeed before AfterGrant is called; otherwise the popup would announce gems
    // that were not stored.
    if (!record->SaveState()) {
        RefuseGrant("the gems of " + ToString(id) + " could not be saved");
        return;
    }
    // The effect gets the computed amount by value, so the popup and the analytics report exactly
    // the gems that were added.
    AfterGrant([productId, id, index, gems] {
        CleanClickedTime(productId);
        if (OnMap()) {
            SaveCrossDevice();
        }
        if (GameStorePopup* store = GameStorePopup::Instance()) {
            if (!OnMap()) {
                SaveCrossDevice();
            }
            if (auto* view = StoreRewardPopupView::Create()) {
                view->StoreRewardPopInit(store, StoreRewardType::Diamond, index, gems);
            }
        } else {
            engine::Debug::LogError("没有找到商店弹窗，奖励直接加上！");
        }
        analytics::Products received;
        received.AddVirtualCurrency("Gem", gems);
        analytics::Products spent;
        game::GameDDNATransactionData::DDNANoMissionTransaction(&received, &spent,
                                                                      "MainStore_" + ToString(id), true);
        UpdatePrices();
    });
}

// Lets CompletePaidSpin settle the spin on the game record, then reports the slots it returned.
// The buy signal goes out before the record is looked up, so listeners hear it even when no record
// exists.
void IAPPurchaseDoneCommand::PurchaseWheel() {
    DispatchIfBound<GameBuyPremiumWheelSignal>();
    auto record = Record();
    if (!record) {
        engine::Debug::LogError("IAPPurchaseDoneCommand: no game record; the premium wheel grants nothing");
        return;
    }
    const GamePremiumWheelPopup::PaidSpinGrant grant = GamePremiumWheelPopup::CompletePaidSpin(*record);
    analytics::Products received;
    for (int slot : grant.slotNumbers) {
        received.AddWheelAward(1, slot);
    }
    analytics::Products spent;
    // Names the button after the running festival, and the first match wins: with SpinDoubleReward
    // and LowPriceWheel both active the result is purchase_gold_wheel_double. Without a matching
    // festival the plain name stays.
    std::string button = "purchase_gold_wheel";
    if (online::FestivalControl* festivals = MirraRootData::FestivalControl()) {
        if (festivals->IsInFestival(online::FestivalName::SpinDoubleReward)) {
            button = "purchase_gold_wheel_double";
        } else if (festivals->IsInFestival(online::FestivalName::GoldWedgeSale)) {
            button = "purchase_gold_wheel_goldwedgesale";
        } else if (festivals->IsInFestival(online::FestivalName::LowPriceWheel)) {
            button = "purchase_gold_wheel_sale";
        }
    }
    game::GameDDNATransactionData::DDNANoMissionTransaction(&received, &spent, button, true);
}

} // namespace game
