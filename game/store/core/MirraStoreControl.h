#pragma once
// MirraStoreControl: the studio store layer between the game and the framework's store. It knows
// every sellable item by its MirraStoreID, answers whether an item is owned (counting packs),
// gives price texts, starts purchases through the framework's StoreManager, keeps the no-ads
// setting in line with the owned no-ads items and announces changes with
// MirraStoreUpdateStateSignal.
//
// The control is a component on the store module's object, created by MirraStoreModule; the first
// one to awake registers as Instance() and a later one destroys itself. Until the module's control
// registers, Instance() answers a stand-in control per engine world on a hidden object, built from
// the shipped item asset, so that callers running before (or without) the store module keep
// working. Collaborators left empty are looked up in the game's injection context when needed.
// Owned state lives in the framework inventory (quantity 1 under an item's key while owned), and is
// replaced by the billing bridge's answers once billing has started or purchases were restored.
// Main thread only.

#include "framework/kernel/injection/GameView.h"
#include "framework/services/store/BuyItemResult.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "studio/core/store/MirraStoreID.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace fw {
class IBillingService;
class IStoreManager;
class InventoryStateModel;
class SettingsStateModel;
class NetworkCheck;
class PurchasesRestoredSignal;
class IAPPurchaseDoneSignal;
class IAPConfigModel;
} // namespace fw
namespace studio {
class MirraStoreUpdateStateSignal;
}

namespace game {

class IMirraStoreConfigData;
struct MirraStoreItemData;

// What a MirraStoreControl holds once it runs; a clone of its template starts without it.
struct MirraStoreControlRun {
    // Collaborators; empty ones are looked up in the game context when first needed.
    std::shared_ptr<fw::IBillingService> BillingService;
    std::shared_ptr<fw::NetworkCheck> Network;
    std::shared_ptr<IMirraStoreConfigData> StoreConfigData;
    std::shared_ptr<fw::IStoreManager> StoreManager;
    std::shared_ptr<fw::InventoryStateModel> InventoryStateModel;
    std::shared_ptr<fw::SettingsStateModel> SettingsStateModel;
    std::shared_ptr<studio::MirraStoreUpdateStateSignal> StoreUpdateStateSignal;
    std::shared_ptr<fw::PurchasesRestoredSignal> PurchasesRestoredSignal;
    std::shared_ptr<fw::IAPPurchaseDoneSignal> IAPPurchaseDoneSignal;
    // Its rows that say noAdsIap name the products that remove ads, given to the billing agent.
    std::shared_ptr<fw::IAPConfigModel> IAPConfigModel;
    // Opens the no-internet popup ("Popup_NoInternet"); replaceable where no popup manager runs.
    std::function<void()> showNoInternetPopup;
};

struct MirraStoreControlHeld {
    bool _isInitialised = false;
    bool _isNboFeatureEnabled = false;
    bool _isStandIn = false;
    bool _listening = false;
    bool _initRan = false;
    std::set<studio::MirraStoreID> _unlockedNboItemIds;
    base::Subscription _billingInitHook;
    std::uint64_t _restoredListener = 0;
};

class MirraStoreControl : public fw::GameView,
                          public base::FreshOnCopyFields<MirraStoreControlRun>,
                          private base::FreshOnCopyFields<MirraStoreControlHeld> {
    HF_COMPONENT(MirraStoreControl, "game::MirraStoreControl")
    HF_INJECTABLE(MirraStoreControl, fw::GameView);

public:
    using MirraStoreID = studio::MirraStoreID;
    // Receives the purchase's outcome; none when the framework answered nothing.
    using DoneAction = std::function<void(const std::optional<fw::BuyItemResult>&)>;

    static constexpr const char* BillingIapsPrefKey = "LPXBillingIAPs";

    MirraStoreControl() = default;
    MirraStoreControl(const MirraStoreControl&) = default;

    // The registered control, else this world's stand-in; never null while an engine runs.
    static MirraStoreControl* Instance();

    bool IsInitialised() const { return _isInitialised; }
    bool IsBillingAvailable();

    // Owned, with the settings' no-ads flag counting for NoAds.
    bool IsPurchased(MirraStoreID id) { return IsPurchased(id, true); }
    bool IsPurchased(MirraStoreID id, bool legacyNoAds);
    // Owned by itself, through a pack containing it, or (checkSlots) because every item of the
    // pack is owned; excludedIds ends cycles and is shared by the whole walk.
    bool IsPurchased(MirraStoreID id, std::set<MirraStoreID>& excludedIds, bool checkSlots);

    // Starts buying the item; doneAction (may be empty) hears the outcome before the owned state
    // and MirraStoreUpdateStateSignal change.
    void Purchase(MirraStoreID id, DoneAction doneAction);
    // As Purchase; startAction runs right before the request, only when it is really sent.
    void PurchaseWithAction(MirraStoreID id, std::function<void()> startAction, DoneAction doneAction);
    void Buy(MirraStoreID id, DoneAction doneAction) { Purchase(id, std::move(doneAction)); }

    std::string GetPriceString(MirraStoreID id, bool useISOCurrencySymbol = false);

    bool IsNoAds();
    bool IsAnyNoAdsItemPurchased();
    bool IsNboFeatureEnabled() const { return _isNboFeatureEnabled; }
    bool IsNboUnlocked() const { return !_unlockedNboItemIds.empty(); }

    // Forgets an owned item: its product leaves "LPXBillingIAPs" (exact entries only), it is set
    // not owned, no-ads is refreshed and the update signal sent. Nothing in the game calls it.
    void CancelPurchase(MirraStoreID id);
    bool IsManualRestoreAvailable() const { return false; }
    bool IsAutoRestoreInProgress() const { return false; }
    void RequestRestore() {}

    // Applies an owned state to an ownable item (a purchase, a restore, a store-confirmed revoke).
    void UpdateItemPurchaseState(MirraStoreID id, bool purchased);

    // Loads the owned state from the inventory, then refreshes from billing once it is ready.
    void Init();
    // The start-up refresh: on success every item takes the billing bridge's answer, no-ads is
    // refreshed, the update signal sent and the control counts as initialised.
    void InitDone(bool success);
    // Keeps the settings' no-ads flag equal to whether a configured no-ads item is owned.
    void RefreshNoAdsState();
    // Gives the billing agent the configuration's no-ads products (a configuration without such
    // rows leaves the agent's list as it is).
    void ConfigureNoAdsProducts();

    void Awake() override;
    void OnDestroy() override;

protected:
    void RegisterView() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void ResolveServices();
    MirraStoreItemData* Item(MirraStoreID id);
    void LoadAllItemPurchaseStates();
    void UpdateItemPurchaseState(MirraStoreItemData& item, bool purchased);
    void UpdateNboState(const MirraStoreItemData& item);
    // The billing bridge's answer for the item, logged; a purchase that just succeeded counts.
    void ApplyBillingState(MirraStoreItemData& item, bool justBought);
    // Every item takes the billing bridge's answer, stored in one commit.
    void ApplyAllBillingStates();
    void OnPurchaseSucceeded(MirraStoreID id);
    void DispatchUpdate();
    bool IsBillingInitialised();
};

} // namespace game
