#pragma once
// MirraStoreService: the older store items path over the item asset "MirraStoreDatas". Once billing
// is ready, and after every restore, it asks billing which items are owned and writes them into the
// framework inventory under their iosIapString (quantity 1, never 0), marking also the items inside
// an owned pack and every pack whose items are all owned; then it asks the views to refresh prices
// and video buttons. The first registered service is Instance(); a later one destroys itself. A view
// component; the engine owns it. Nothing in the game creates it. Main thread only.

#include "framework/kernel/injection/GameView.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/routines/Routine.h"
#include "studio/core/store/MirraStoreID.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fw {
class IBillingService;
class IAPConfigModel;
class InventoryStateModel;
class NetworkCheck;
class PurchasesRestoredSignal;
} // namespace fw

namespace game {

struct MirraStoreItem;
class MirraStoreData;

// What a MirraStoreService holds once it runs; a clone of its template starts without it.
struct MirraStoreServiceRun {
    std::shared_ptr<fw::InventoryStateModel> inventoryStateModel;
    std::shared_ptr<fw::IAPConfigModel> iapConfigModel;
    std::shared_ptr<fw::IBillingService> billingService;
    std::shared_ptr<fw::PurchasesRestoredSignal> restoredSignal;
    std::shared_ptr<fw::NetworkCheck> networkCheck; // not read
};

struct MirraStoreServiceHeld {
    bool _registered = false;
    std::uint64_t _restoredListener = 0;
};

class MirraStoreService : public fw::GameView,
                          public base::FreshOnCopyFields<MirraStoreServiceRun>,
                          private base::FreshOnCopyFields<MirraStoreServiceHeld> {
    HF_COMPONENT(MirraStoreService, "game::MirraStoreService")
    HF_INJECTABLE(MirraStoreService, fw::GameView);

public:
    using MirraStoreID = studio::MirraStoreID;

    MirraStoreService() = default;
    MirraStoreService(const MirraStoreService&) = default;

    static MirraStoreService* Instance();

    // Collaborators; empty ones are looked up in the game context at registration.

    std::vector<MirraStoreID> GetAllProductIds();
    std::vector<std::string> GetAllProductIapStrings();
    // "" without a row.
    std::string GetProductIapString(MirraStoreID id);
    // The row of the asset's map, or null; valid within the current call.
    const MirraStoreItem* GetStoreItemById(MirraStoreID id);
    bool IsPurchasedByProductId(MirraStoreID id);
    bool IsPurchasedByIapString(const std::string& iapString);
    // Marks the item owned, with what its pack holds and the packs it completes.
    void PurchasedProduct(MirraStoreID id);
    void OnRestoreEvent(bool success);

    void Awake() override;
    void OnDestroy() override;

protected:
    void OnRegister() override;
    void OnUnRegister() override;

private:
    void Register();
    void Unregister();
    bool IsOwnedIapString(const std::string& iapString);
    engine::Routine WaitForBilling();
};

} // namespace game
