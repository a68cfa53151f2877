#include "game/store/core/MirraStoreControl.h"

#include "framework/data/IAPConfigModel.h"
#include "framework/data/InventoryStateModel.h"
#include "framework/data/SaveRecordTogether.h"
#include "framework/data/SettingsStateModel.h"
#include "framework/net/NetworkCheck.h"
#include "framework/services/KernelServices.h"
#include "framework/services/store/BillingSignals.h"
#include "framework/services/store/IStoreManager.h"
#include "game/store/core/MirraStoreConfigData.h"
#include "game/store/core/MirraStoreData.h"
#include "platform/MirraPurchaseHelper.h"
#include "runtime/base/Format.h"
#include "runtime/base/SplitList.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"
#include "studio/core/store/MirraStoreUpdateStateSignal.h"

#include <fmt/format.h>

#include <exception>
#include <vector>

HF_REGISTER_COMPONENT(game::MirraStoreControl)

namespace game {

namespace {

struct StoreControlSlot {
    engine::Ref<MirraStoreControl> registered;
    engine::Ref<MirraStoreControl> standIn;
    bool makingStandIn = false;
};

StoreControlSlot& Slot() {
    return studio::detail::World<StoreControlSlot>();
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// Fills only an empty pointer, so a service set beforehand is kept, and one that was not found is
// looked for again at the next call.
template <class T> void Resolve(std::shared_ptr<T>& member) {
    if (!member) {
        member = studio::MirraRoot::TryGetInstance<T>();
    }
}

} // namespace

MirraStoreControl* MirraStoreControl::Instance() {
    StoreControlSlot& slot = Slot();
    if (MirraStoreControl* control = slot.registered.get()) {
        return control;
    }
    if (MirraStoreControl* control = slot.standIn.get()) {
        return control;
    }
    if (engine::Engine::Current() == nullptr) {
        return nullptr;
    }
    auto* go = engine::GameObject::Create("_MirraStoreControl");
    engine::Object::DontDestroyOnLoad(go);
    slot.makingStandIn = true;
    MirraStoreControl* control = go->AddComponent<MirraStoreControl>();
    slot.makingStandIn = false;
    return control;
}

void MirraStoreControl::Awake() {
    StoreControlSlot& slot = Slot();
    if (slot.makingStandIn) {
        _isStandIn = true;
        slot.standIn = engine::Ref<MirraStoreControl>(this);
        ResolveServices();
        if (!StoreConfigData) {
            // Without the store module the shipped rows still describe the items.
            auto config = std::make_shared<MirraStoreConfigData>();
            if (config->ItemIds().empty()) {
                config = std::make_shared<MirraStoreConfigData>(MirraStoreData::ShippedItems());
            }
            StoreConfigData = config;
        }
        AddListeners();
        Init();
        return;
    }
    MirraStoreControl* registered = slot.registered.get();
    // The first registered control wins. The duplicate leaves before touching the slot or adding
    // listeners, and OnDestroy clears the slot only for the control it names, so the first one
    // stays registered.
    if (registered != nullptr && registered != this) {
        engine::Debug::LogWarning("MirraStoreControl: a store control is registered already; this one goes");
        Destroy(this);
        return;
    }
    slot.registered = engine::Ref<MirraStoreControl>(this);
    if (MirraStoreControl* standIn = slot.standIn.get()) {
        slot.standIn = {};
        Destroy(standIn->gameObject());
    }
    fw::GameView::Awake();
    if (!_listening) {
        AddListeners(); // not registered with a context (tools, tests)
    }
    Init();
}

void MirraStoreControl::OnDestroy() {
    StoreControlSlot& slot = Slot();
    if (slot.registered.get() == this) {
        slot.registered = {};
    }
    if (slot.standIn.get() == this) {
        slot.standIn = {};
    }
    RemoveListeners();
    _billingInitHook = {};
    fw::GameView::OnDestroy();
}

void MirraStoreControl::RegisterView() {
    if (!_isStandIn) {
        fw::GameView::RegisterView();
    }
}

void MirraStoreControl::AddListeners() {
    if (_listening) {
        return;
    }
    ResolveServices();
    _listening = true;
    if (PurchasesRestoredSignal) {
        // The callback holds a Ref rather than the bare pointer, so a signal arriving after the
        // control is gone does nothing.
        engine::Ref<MirraStoreControl> self(this);
        _restoredListener = PurchasesRestoredSignal->AddListener([self](bool success) {
            if (MirraStoreControl* control = self.get()) {
                control->InitDone(success);
            }
        });
    }
}

void MirraStoreControl::RemoveListeners() {
    if (!_listening) {
        return;
    }
    _listening = false;
    // An id of 0 means that no listener was added, which happens when the signal was not found.
    if (PurchasesRestoredSignal && _restoredListener != 0) {
        PurchasesRestoredSignal->RemoveListener(_restoredListener);
    }
    _restoredListener = 0;
}

void MirraStoreControl::ResolveServices() {
    Resolve(BillingService);
    Resolve(Network);
    Resolve(StoreConfigData);
    Resolve(StoreManager);
    Resolve(InventoryStateModel);
    Resolve(SettingsStateModel);
    Resolve(StoreUpdateStateSignal);
    Resolve(PurchasesRestoredSignal);
    Resolve(IAPPurchaseDoneSignal);
}

MirraStoreItemData* MirraStoreControl::Item(MirraStoreID id) {
    if (!StoreConfigData) {
        Resolve(StoreConfigData);
    }
    return StoreConfigData ? StoreConfigData->GetItemData(id) : nullptr;
}

// Asks the billing service if there is one and otherwise reads the platform flag. That read can
// throw; the exception is logged and counts as "not initialised".
bool MirraStoreControl::IsBillingInitialised() {
    Resolve(BillingService);
    if (BillingService) {
        return BillingService->IsInitialised();
    }
    try {
        return platform::LMKBilling::ReadBillingInitialisedFlag();
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("MirraStoreControl: billing state unreadable: ") + e.what());
        return false;
    }
}

void MirraStoreControl::Init() {
    if (_initRan) {
        return;
    }
    _initRan = true;
    ResolveServices();
    // Saved ownership is loaded before billing is asked, so items bought earlier count as
    // purchased even while the store is not ready.
    LoadAllItemPurchaseStates();
    if (IsBillingInitialised()) {
        InitDone(true);
        return;
    }
    engine::Ref<MirraStoreControl> self(this);
    _billingInitHook =
        platform::LMKBilling::OnBillingInitEvent().SubscribeScoped([self](fw::BillerErrors e) {
            if (MirraStoreControl* control = self.get()) {
                // An init event with an error is ignored and leaves the states loaded from the
                // inventory in place.
                if (e == fw::BillerErrors::NO_ERROR) {
                    control->InitDone(true);
                }
            }
        });
}

void MirraStoreControl::LoadAllItemPurchaseStates() {
    if (!StoreConfigData) {
        return;
    }
    for (MirraStoreItemData* item : StoreConfigData->ItemDatas()) {
        if (!item->IsOwnable()) {
            continue;
        }
        if (InventoryStateModel) {
            // Without an inventory the record's flag is left as it is; with one, a quantity above
            // 0 means owned.
            item->IsPurchased = InventoryStateModel->GetQuantity(item->Key) > 0;
        }
        UpdateNboState(*item);
    }
}

// Can run several times: from Init, from the billing event and from each restore signal. The item
// states come first because the no-ads check reads them, and listeners are told only after both
// are updated. A failure changes nothing.
void MirraStoreControl::InitDone(bool success) {
    if (!success) {
        return;
    }
    ApplyAllBillingStates();
    RefreshNoAdsState();
    DispatchUpdate();
    _isInitialised = true;
}

void MirraStoreControl::ApplyAllBillingStates() {
    if (!StoreConfigData) {
        return;
    }
    Resolve(InventoryStateModel);
    // An item the inventory refuses (no item row for it, logged) leaves the others' answers to stand;
    // a write that fails fails the commit.
    const auto applyAll = [this] {
        for (MirraStoreItemData* item : StoreConfigData->ItemDatas()) {
            ApplyBillingState(*item, false);
        }
        return true;
    };
    if (!InventoryStateModel) {
        applyAll();
        return;
    }
    // What a restore finds owned or revoked reaches the file in one commit, or none of it does.
    if (!fw::SaveRecordTogether(InventoryStateModel, applyAll)) {
        engine::Debug::LogError("MirraStoreControl: the owned items the store reported could not be stored; "
                                "the inventory keeps what it held");
        // The flags in the records were already changed while the commit was being prepared.
        // Reading them back from the inventory makes them match what is really stored.
        LoadAllItemPurchaseStates();
    }
}

void MirraStoreControl::ApplyBillingState(MirraStoreItemData& item, bool justBought) {
    const bool owned = platform::LMKBilling::IsPurchased(item.StoreSpecificId);
    engine::Debug::LogError(base::Format("MirraStoreControl:: product [{0}] purchase state (lpx): {1}",
                                         platform::MirraPurchaseHelper::Mask(item.StoreSpecificId), TrueFalse(owned)));
    // The purchase's own success is the store's word that it is owned, even before the store's
    // owned list has caught up.
    UpdateItemPurchaseState(item, owned || justBought);
}

void MirraStoreControl::UpdateItemPurchaseState(MirraStoreID id, bool purchased) {
    if (MirraStoreItemData* item = Item(id)) {
        UpdateItemPurchaseState(*item, purchased);
    }
}

void MirraStoreControl::UpdateItemPurchaseState(MirraStoreItemData& item, bool purchased) {
    if (!item.IsOwnable()) {
        return;
    }
    item.IsPurchased = purchased;
    Resolve(InventoryStateModel);
    // Only a change is written: an answer that matches the inventory (a purchase its grant already
    // stored, a start whose restore finds nothing new) commits nothing. An item the inventory never
    // held is not owned already; writing 0 would only add an entry.
    if (InventoryStateModel) {
        const bool held = InventoryStateModel->GetQuantity(item.Key) > 0;
        // A held item that is no longer owned goes to 0, and a new purchase goes to 1. A held
        // quantity of 3 with purchased true stays 3, because only the owned state is compared.
        if (held != purchased && (purchased || InventoryStateModel->HasItem(item.Key))) {
            InventoryStateModel->SetQuantity(item.Key, purchased ? 1 : 0);
        }
    }
    UpdateNboState(item);
}

void MirraStoreControl::UpdateNboState(const MirraStoreItemData& item) {
    if (!item.NboAutoUnlock) {
        return;
    }
    // Set as soon as one ownable item with NboAutoUnlock is processed, bought or not. From then on
    // IsBillingAvailable answers true without testing the network, and GetPriceString takes its
    // special branch.
    _isNboFeatureEnabled = true;
    if (item.IsPurchased) {
        _unlockedNboItemIds.insert(item.Id);
    } else {
        _unlockedNboItemIds.erase(item.Id);
    }
}

bool MirraStoreControl::IsBillingAvailable() {
    if (_isNboFeatureEnabled) {
        return true;
    }
    Resolve(Network);
    return Network && Network->HasInternetConnection() && IsBillingInitialised();
}

// With legacyNoAds, the settings flag alone is enough for the NoAds item. Other cases start the
// recursive check with an empty excluded set.
bool MirraStoreControl::IsPurchased(MirraStoreID id, bool legacyNoAds) {
    if (legacyNoAds && id == MirraStoreID::NoAds && IsNoAds()) {
        return true;
    }
    std::set<MirraStoreID> excluded;
    return IsPurchased(id, excluded, true);
}

// An item is owned if it was bought itself, if a pack containing it is owned, or if all its slots
// are owned. Take pack P with slots A and B: buying P makes A owned through its parent, and buying
// A and B makes P owned through its slots. An unknown id is not owned, so a slot without a record
// keeps its pack from being complete this way.
bool MirraStoreControl::IsPurchased(MirraStoreID id, std::set<MirraStoreID>& excludedIds, bool checkSlots) {
    MirraStoreItemData* item = Item(id);
    if (item == nullptr) {
        return false;
    }
    if (item->IsPurchased) {
        return true;
    }
    // Marks the item before the recursion. Packs and slots refer to each other, so without this
    // the check could go round from A to P and back without end.
    excludedIds.insert(id);
    for (MirraStoreID parent : item->ParentIds) {
        // Parents are checked without their slots: a pack passes ownership down only if it was
        // bought itself or lies in another owned pack.
        if (excludedIds.count(parent) == 0 && IsPurchased(parent, excludedIds, false)) {
            return true;
        }
    }
    if (!checkSlots || item->SlotIds.empty()) {
        return false;
    }
    const std::vector<MirraStoreID> slots = item->SlotIds;
    for (MirraStoreID slot : slots) {
        if (excludedIds.count(slot) > 0 || !IsPurchased(slot, excludedIds, true)) {
            return false;
        }
    }
    return true;
}

void MirraStoreControl::Purchase(MirraStoreID id, DoneAction doneAction) {
    PurchaseWithAction(id, {}, std::move(doneAction));
}

void MirraStoreControl::PurchaseWithAction(MirraStoreID id, std::function<void()> startAction,
                                           DoneAction doneAction) {
    // Holds doneAction by reference, so it may be called only before doneAction is moved into the
    // purchase callback below. Each early exit uses it, so the caller gets an Error result instead
    // of waiting.
    const auto answerError = [&doneAction] {
        if (doneAction) {
            doneAction(fw::BuyItemResult(fw::BuyItemResultCode::Error, std::nullopt));
        }
    };
    MirraStoreItemData* item = Item(id);
    if (item == nullptr) {
        engine::Debug::LogError("MirraStoreControl: no store item " + studio::ToString(id));
        answerError();
        return;
    }
    if (!IsBillingAvailable()) {
        answerError();
        if (showNoInternetPopup) {
            showNoInternetPopup();
        } else {
            studio::MirraMainController::ShowNoInternetPopup();
        }
        return;
    }
    Resolve(StoreManager);
    if (!StoreManager) {
        engine::Debug::LogError("MirraStoreControl: no store manager to buy " + studio::ToString(id));
        answerError();
        return;
    }
    // Runs only once the item, billing and the store manager are all there; on an early exit the
    // caller gets doneAction without startAction.
    if (startAction) {
        startAction();
    }
    engine::Ref<MirraStoreControl> self(this);
    StoreManager->BuyItem(item->Key, fw::CurrencyType::AutoDetect)
        .Then([self, id, doneAction = std::move(doneAction)](const fw::BuyItemResult& result) {
            if (doneAction) {
                doneAction(result);
            }
            if (result.resultCode != fw::BuyItemResultCode::Success) {
                return;
            }
            if (MirraStoreControl* control = self.get()) {
                control->OnPurchaseSucceeded(id);
            }
        });
}

void MirraStoreControl::OnPurchaseSucceeded(MirraStoreID id) {
    if (MirraStoreItemData* item = Item(id)) {
        ApplyBillingState(*item, true);
    }
    RefreshNoAdsState();
    DispatchUpdate();
}

std::string MirraStoreControl::GetPriceString(MirraStoreID id, bool useISOCurrencySymbol) {
    MirraStoreItemData* item = Item(id);
    if (item == nullptr) {
        return "";
    }
    // Prices are the store product's; the billing service is asked by product id.
    const std::string& product = item->StoreSpecificId;
    // In this mode the price is "0.00" until InitDone has finished, and the currency code with
    // 0.00, such as "USD 0.00", while IsNboUnlocked holds. Otherwise the normal price below
    // applies.
    if (_isNboFeatureEnabled) {
        if (!_isInitialised) {
            return "0.00";
        }
        if (IsNboUnlocked()) {
            return base::Format("{0} 0.00", platform::LMKBilling::GetISOCurrencySymbol(product));
        }
    }
    Resolve(BillingService);
    if (!useISOCurrencySymbol) {
        return BillingService ? BillingService->GetLocalizedPriceString(product)
                              : platform::LMKBilling::GetLocalizedPriceString(product);
    }
    const std::string iso = BillingService ? BillingService->GetISOCurrencySymbol(product)
                                           : platform::LMKBilling::GetISOCurrencySymbol(product);
    const double amount = BillingService ? BillingService->GetPriceInLocalCurrency(product)
                                         : platform::LMKBilling::GetPriceInLocalCurrency(product);
    // Joins code and number: "USD" and 4.99 give "USD 4.99". The amount is not padded or rounded
    // to a fixed number of decimals.
    return base::Format("{0} {1}", iso, fmt::format("{}", amount));
}

bool MirraStoreControl::IsNoAds() {
    Resolve(SettingsStateModel);
    return SettingsStateModel && !SettingsStateModel->ShowingAds();
}

void MirraStoreControl::ConfigureNoAdsProducts() {
    Resolve(IAPConfigModel);
    if (!IAPConfigModel) {
        return;
    }
    std::vector<std::string> ids;
    for (const fw::IAPConfigData& config : IAPConfigModel->GetAllConfigs()) {
        if (!config.noAdsIap) {
            continue;
        }
        // Every store's product of the row: the running store names one of them.
        for (const fw::IAPData& entry : config.iapData) {
            if (!entry.iapId.empty()) {
                ids.push_back(entry.iapId);
            }
        }
    }
    // An empty list is not passed on, so product ids set before remain.
    if (!ids.empty()) {
        platform::LMKBilling::SetNoAdsProductIds(ids);
    }
}

bool MirraStoreControl::IsAnyNoAdsItemPurchased() {
    if (!StoreConfigData) {
        return false;
    }
    ConfigureNoAdsProducts();
    for (MirraStoreItemData* item : StoreConfigData->ItemDatas()) {
        // The settings flag is left out on purpose: this result decides that flag, and counting it
        // here would let it confirm itself.
        if (!IsPurchased(item->Id, false)) {
            continue;
        }
        // The publisher's configuration may name the item or its store product.
        if (platform::LMKBilling::IsNoAdsItem(item->Key) ||
            platform::LMKBilling::IsNoAdsItem(item->StoreSpecificId)) {
            return true;
        }
    }
    return false;
}

void MirraStoreControl::RefreshNoAdsState() {
    const bool noAds = IsAnyNoAdsItemPurchased();
    // Writes and logs only on a change. It works both ways: when no owned item removes ads any
    // more, the setting is cleared again.
    if (noAds == IsNoAds()) {
        return;
    }
    if (SettingsStateModel) {
        SettingsStateModel->SetNoAds(noAds);
    }
    engine::Debug::LogError(std::string("noAds: ") + TrueFalse(noAds));
}

// Takes the item's product out of the stored list and clears its own state; ownership through a
// pack is not touched. With product "gems1", the entries "gems1", "gems10" and "gold" become
// "gems10;gold". An unknown or unowned item changes nothing.
void MirraStoreControl::CancelPurchase(MirraStoreID id) {
    MirraStoreItemData* item = Item(id);
    if (item == nullptr || !IsPurchased(id)) {
        return;
    }
    const std::string stored = engine::PlayerPrefs::GetString(BillingIapsPrefKey);
    if (!stored.empty()) {
        // Exact entries only: dropping "gems1" must leave "gems10".
        std::string joined;
        for (const std::string& entry : base::SplitList(stored)) {
            if (entry == item->StoreSpecificId) {
                continue;
            }
            if (!joined.empty()) {
                joined += ';';
            }
            joined += entry;
        }
        engine::PlayerPrefs::SetString(BillingIapsPrefKey, joined);
        engine::PlayerPrefs::Save();
    }
    UpdateItemPurchaseState(*item, false);
    RefreshNoAdsState();
    DispatchUpdate();
}

void MirraStoreControl::DispatchUpdate() {
    Resolve(StoreUpdateStateSignal);
    if (StoreUpdateStateSignal) {
        StoreUpdateStateSignal->Dispatch();
    }
}

} // namespace game
