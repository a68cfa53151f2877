/*
 * Answers which store products are owned and writes newly found ownership into the inventory.
 * Register claims the world's single service slot, builds the id-keyed rows that the lookups read,
 * and starts waiting for billing. Once billing is ready, or a restore succeeds, OnRestoreEvent
 * asks billing about each row and hands the owned ones to PurchasedProduct, which also settles
 * packs and their contents. Inventory entries are keyed by a row's iosIapString, and billing is
 * asked by the id iapConfigModel gives for that string. Before Register has run, the row map is
 * empty and lookups find nothing.
 */
#include "game/store/core/MirraStoreService.h"

#include "framework/data/IAPConfigModel.h"
#include "framework/data/InventoryStateModel.h"
#include "framework/data/SaveRecordTogether.h"
#include "framework/net/NetworkCheck.h"
#include "framework/services/KernelServices.h"
#include "framework/services/store/BillingSignals.h"
#include "game/store/core/MirraStoreData.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/data/MirraSignals.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"

HF_REGISTER_COMPONENT(game::MirraStoreService)

namespace game {

namespace {

struct StoreServiceSlot {
    engine::Ref<MirraStoreService> instance;
};

const char* kNoItem = "There is no MirraStoreItem for the product. Please check !(该商品不存在，检查设置): ";
const char* kNoIap = "There is no iap id for the product. Please check !(该商品不存在，检查设置): ";

// Fills a member just when it is empty, so a dependency supplied beforehand is kept; one that
// cannot be found stays null, which is why the methods below test theirs before use.
template <class T> void MirraStoreServiceResolve(std::shared_ptr<T>& member) {
    if (!member) {
        member = studio::MirraRoot::TryGetInstance<T>();
    }
}

// Points into the shared asset, not at a copy, and is null when the asset is unavailable. Being a
// map, it is walked in id order, not in the asset's stored order.
std::map<studio::MirraStoreID, MirraStoreItem>* Rows() {
    MirraStoreData* data = MirraStoreData::Instance();
    return data != nullptr ? &data->allProductItemsDic : nullptr;
}

} // namespace

// Null until a service has registered in this engine world, and again after that service
// unregisters.
MirraStoreService* MirraStoreService::Instance() {
    return studio::detail::World<StoreServiceSlot>().instance.get();
}

void MirraStoreService::Awake() {
    fw::GameView::Awake();
    if (!registeredWithContext()) {
        Register(); // no context (tools, tests): the service still runs on what it was given
    }
}

void MirraStoreService::OnRegister() {
    fw::GameView::OnRegister();
    Register();
}

void MirraStoreService::OnUnRegister() {
    Unregister();
    fw::GameView::OnUnRegister();
}

void MirraStoreService::OnDestroy() {
    // OnUnRegister may already have done this; the _registered flag turns the second call into a
    // no-op.
    Unregister();
    fw::GameView::OnDestroy();
}

void MirraStoreService::Register() {
    if (_registered) {
        return;
    }
    StoreServiceSlot& slot = studio::detail::World<StoreServiceSlot>();
    // A second service in the same world destroys itself and leaves _registered false, so its own
    // Unregister returns early and does not disturb the first one's slot or listener.
    if (MirraStoreService* other = slot.instance.get(); other != nullptr && other != this) {
        Destroy(this);
        return;
    }
    _registered = true;
    slot.instance = engine::Ref<MirraStoreService>(this);
    MirraStoreServiceResolve(inventoryStateModel);
    MirraStoreServiceResolve(iapConfigModel);
    MirraStoreServiceResolve(billingService);
    MirraStoreServiceResolve(restoredSignal);
    MirraStoreServiceResolve(networkCheck);
    if (MirraStoreData* data = MirraStoreData::Instance()) {
        // The map lives in the cached asset and can outlast a service, so rows left by an earlier
        // registration are cleared before the rebuild.
        data->allProductItemsDic.clear();
        for (const MirraStoreItem& row : data->allProductItems) {
            // One row per id: the first row of an id serves.
            if (!data->allProductItemsDic.emplace(row.productId, row).second) {
                engine::Debug::LogWarning("MirraStoreService: a second row of " +
                                          studio::ToString(row.productId) + " is left out");
            }
        }
    }
    if (restoredSignal) {
        engine::Ref<MirraStoreService> self(this);
        _restoredListener = restoredSignal->AddListener([self](bool success) {
            if (MirraStoreService* service = self.get()) {
                service->OnRestoreEvent(success);
            }
        });
    }
    StartCoroutine(WaitForBilling(), "WaitForBilling");
}

void MirraStoreService::Unregister() {
    if (!_registered) {
        return;
    }
    _registered = false;
    // Zero stands for no subscription, as when the signal could not be resolved during Register.
    if (restoredSignal && _restoredListener != 0) {
        restoredSignal->RemoveListener(_restoredListener);
    }
    _restoredListener = 0;
    StoreServiceSlot& slot = studio::detail::World<StoreServiceSlot>();
    if (slot.instance.get() == this) {
        slot.instance = {};
    }
}

// Checks twice a second and keeps waiting while the billing service is absent or not initialised.
// It then acts as if a restore had succeeded, so purchases billing already knows about reach the
// inventory without the player asking for a restore.
engine::Routine MirraStoreService::WaitForBilling() {
    while (!(billingService && billingService->IsInitialised())) {
        co_yield engine::WaitForSeconds{0.5f};
    }
    OnRestoreEvent(true);
}

std::vector<studio::MirraStoreID> MirraStoreService::GetAllProductIds() {
    std::vector<MirraStoreID> ids;
    if (auto* rows = Rows()) {
        for (const auto& [id, row] : *rows) {
            ids.push_back(id);
        }
    }
    return ids;
}

// Gives one string per row in the same id order as GetAllProductIds, so equal positions in the two
// lists refer to the same product. Rows with an empty string are included.
std::vector<std::string> MirraStoreService::GetAllProductIapStrings() {
    std::vector<std::string> strings;
    if (auto* rows = Rows()) {
        for (const auto& [id, row] : *rows) {
            strings.push_back(row.iosIapString);
        }
    }
    return strings;
}

// The result points into the row map, so it must not be kept across a new Register, which clears
// that map. Null means an unknown id or no asset.
const MirraStoreItem* MirraStoreService::GetStoreItemById(MirraStoreID id) {
    auto* rows = Rows();
    if (rows == nullptr) {
        return nullptr;
    }
    auto it = rows->find(id);
    return it == rows->end() ? nullptr : &it->second;
}

std::string MirraStoreService::GetProductIapString(MirraStoreID id) {
    const MirraStoreItem* row = GetStoreItemById(id);
    return row != nullptr ? row->iosIapString : std::string();
}

// The inventory is asked first, so a recorded product counts as owned even while billing is
// unavailable. Billing is the fallback and needs iapConfigModel to translate the string into its
// own id; with either missing the answer is false.
bool MirraStoreService::IsOwnedIapString(const std::string& iapString) {
    if (inventoryStateModel && inventoryStateModel->HasItem(iapString)) {
        return true; // any quantity counts
    }
    if (!billingService || !iapConfigModel) {
        return false;
    }
    return billingService->IsPurchased(iapConfigModel->GetIAPId(iapString));
}

bool MirraStoreService::IsPurchasedByProductId(MirraStoreID id) {
    const MirraStoreItem* row = GetStoreItemById(id);
    if (row == nullptr) {
        engine::Debug::LogError(kNoItem + studio::ToString(id));
        return false;
    }
    return IsOwnedIapString(row->iosIapString);
}

// The string must belong to one of the rows; an unknown one is logged and reported as not owned,
// even if the inventory holds an item under that key.
bool MirraStoreService::IsPurchasedByIapString(const std::string& iapString) {
    bool known = false;
    if (auto* rows = Rows()) {
        for (const auto& [id, row] : *rows) {
            known = known || row.iosIapString == iapString;
        }
    }
    if (!known) {
        engine::Debug::LogError(kNoIap + iapString);
        return false;
    }
    return IsOwnedIapString(iapString);
}

// Records a product in three steps: the product itself, the items listed directly in it, then
// other packs whose listed items are now all owned. The first two must come before the third,
// because the pack check reads the inventory they have just written.
void MirraStoreService::PurchasedProduct(MirraStoreID id) {
    const MirraStoreItem* row = GetStoreItemById(id);
    if (row == nullptr) {
        engine::Debug::LogError(kNoItem + studio::ToString(id));
        return;
    }
    if (!inventoryStateModel) {
        return;
    }
    // Only what the inventory does not hold yet is written: a product owned already commits nothing.
    const auto own = [this](const std::string& key) {
        if (inventoryStateModel->GetQuantity(key) < 1) {
            inventoryStateModel->SetQuantity(key, 1);
        }
    };
    own(row->iosIapString);
    for (MirraStoreID related : row->relatedStoreItems) {
        if (const MirraStoreItem* inside = GetStoreItemById(related)) {
            own(inside->iosIapString);
        }
    }
    auto* rows = Rows();
    if (rows == nullptr) {
        return;
    }
    for (const auto& [otherId, other] : *rows) {
        // Rows without related items have to be skipped: the check below starts from true, so an
        // empty list would count as complete and grant the product for nothing.
        if (otherId == id || other.relatedStoreItems.empty()) {
            continue;
        }
        bool all = true;
        for (MirraStoreID related : other.relatedStoreItems) {
            // If a pack lists A and B, and B was owned before A was bought, both checks pass and
            // the pack is granted too. A listed id that has no row counts as not owned, so it
            // holds its pack back.
            all = all && IsPurchasedByProductId(related);
        }
        if (all) {
            own(other.iosIapString);
        }
    }
}

void MirraStoreService::OnRestoreEvent(bool success) {
    engine::Debug::LogError("--------------restore ------------- mirrastoreService");
    if (!success) {
        return;
    }
    const auto markOwned = [this] {
        for (MirraStoreID id : GetAllProductIds()) {
            const std::string iapString = GetProductIapString(id);
            // Billing is asked directly, not through IsOwnedIapString, so an item merely present
            // in the inventory does not set off PurchasedProduct and its pack handling.
            if (billingService && iapConfigModel &&
                billingService->IsPurchased(iapConfigModel->GetIAPId(iapString))) {
                PurchasedProduct(id);
            }
        }
        return true;
    };
    // What the restore finds owned reaches the file in one commit, or none of it does.
    if (inventoryStateModel && !fw::SaveRecordTogether(inventoryStateModel, markOwned)) {
        engine::Debug::LogError(
            "MirraStoreService: the owned products the store reported could not be stored");
    }
    // Sent after the save so that listeners see the updated inventory. They go out even when the
    // save failed or there is no inventory model, but not after a failed restore.
    studio::MirraSignals::updatePriceSignal().Dispatch();
    studio::MirraSignals::refreshButtonRvSignal().Dispatch();
}

} // namespace game
