#pragma once
// MirraStoreControl_old: the former store control, kept as a drop-in alternative to
// MirraStoreControl. It works on item keys alone and caches every ownership it learns from billing
// in the framework inventory (quantity 1 under the item's key); packs come from the configuration's
// slots. Its states are updated by the purchase-done signal, not by the purchase's promise. A view
// component; the engine owns it. Nothing in the game creates it. Main thread only.

#include "framework/kernel/injection/GameView.h"
#include "framework/services/store/BuyItemResult.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/routines/Routine.h"
#include "studio/core/store/MirraStoreID.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace fw {
class IBillingService;
class IAPConfigModel;
class IAPPurchaseDoneSignal;
class IStoreManager;
class InventoryStateModel;
class NetworkCheck;
class PurchasesRestoredSignal;
} // namespace fw
namespace studio {
class MirraStoreUpdateStateSignal;
}

namespace game {

class IMirraStoreConfigData;

// What a MirraStoreControl_old holds once it starts; a clone of its template starts without it.
struct MirraStoreControl_oldRun {
    // Collaborators; empty ones are looked up in the game context when the control starts.
    std::shared_ptr<fw::IBillingService> m_BillingService;
    std::shared_ptr<fw::IAPPurchaseDoneSignal> m_PurchaseDoneSignal;
    std::shared_ptr<fw::IAPConfigModel> m_IAPConfigModel;
    std::shared_ptr<fw::InventoryStateModel> m_Inventory;
    std::shared_ptr<fw::IStoreManager> m_StoreManager;
    std::shared_ptr<fw::NetworkCheck> m_Network;
    std::shared_ptr<fw::PurchasesRestoredSignal> m_RestoredSignal;
    std::shared_ptr<studio::MirraStoreUpdateStateSignal> m_UpdateStoreStateSingal;
    std::shared_ptr<IMirraStoreConfigData> m_ConfigData;
    // Opens the no-internet popup; replaceable where no popup manager runs.
    std::function<void()> showNoInternetPopup;
};

struct MirraStoreControl_oldHeld {
    std::uint64_t _restoredListener = 0;
    std::uint64_t _doneListener = 0;
};

class MirraStoreControl_old : public fw::GameView,
                              public base::FreshOnCopyFields<MirraStoreControl_oldRun>,
                              private base::FreshOnCopyFields<MirraStoreControl_oldHeld> {
    HF_COMPONENT(MirraStoreControl_old, "game::MirraStoreControl_old")
    HF_INJECTABLE(MirraStoreControl_old, fw::GameView);

public:
    using MirraStoreID = studio::MirraStoreID;
    using DoneAction = std::function<void(const std::optional<fw::BuyItemResult>&)>;

    MirraStoreControl_old() = default;
    MirraStoreControl_old(const MirraStoreControl_old&) = default;

    // The started control, or null.
    static MirraStoreControl_old* Instance();

    std::string GetStoreKey(MirraStoreID id, bool isDefault = false);
    bool IsPurchasedProduct(MirraStoreID id, bool isDefault);
    // Owned by the inventory, else by billing (and then cached in the inventory).
    bool IsPurchasedProduct(const std::string& key);
    // Owned through a pack listing it (packs followed upward), else by itself.
    bool IsPurchased(MirraStoreID id);
    void Buy(MirraStoreID id);
    void Buy(MirraStoreID id, DoneAction doneAction);
    std::string GetPriceString(MirraStoreID id, bool useISOCurrencySymbol = false);
    bool IsBillingAvailable();
    bool IsManualRestoreAvailable() const { return false; }
    void RequestRestore() {}
    void DebugAllProductionSate();

    // The restore handler (also the start-up pass): on success every key is tested, the slot pass
    // runs and the update signal is sent.
    void OnRestored(bool success);

    void Start() override;
    void OnDestroy() override;

private:
    bool IsPurchased(MirraStoreID id, std::set<MirraStoreID>& visited);
    void MarkOwned(const std::string& key);
    void SlotPass();
    void Refresh();
    void Resolve();
    engine::Routine WaitForBilling();
};

} // namespace game
