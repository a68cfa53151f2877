/*
 * Answers ownership, price and purchase requests for store items, asking the inventory first and
 * billing second. Starting the control publishes it for the current world, looks up its
 * collaborators, subscribes to two signals and begins polling billing. A ready billing service, a
 * successful restore and a successful purchase all lead to the same refresh, which tests the
 * configured keys, settles packs against their slots and then announces the change. Ownership
 * tests are not pure reads: a positive billing answer is written to the inventory on the way.
 */
#include "game/store/core/MirraStoreControl_old.h"

#include "framework/data/IAPConfigModel.h"
#include "framework/data/InventoryStateModel.h"
#include "framework/data/SaveRecordTogether.h"
#include "framework/net/NetworkCheck.h"
#include "framework/services/KernelServices.h"
#include "framework/services/store/BillingSignals.h"
#include "framework/services/store/IStoreManager.h"
#include "game/store/core/IMirraStoreConfigData.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"
#include "studio/core/store/MirraStoreUpdateStateSignal.h"

#include <fmt/format.h>

HF_REGISTER_COMPONENT(game::MirraStoreControl_old)

namespace game {

namespace {

struct FormerControlSlot {
    engine::Ref<MirraStoreControl_old> instance;
};

// Fills only an empty member, so a collaborator assigned before Start is kept. The lookup may
// leave it empty, which is why the methods below test their collaborators for null.
template <class T> void ResolveMember(std::shared_ptr<T>& member) {
    if (!member) {
        member = studio::MirraRoot::TryGetInstance<T>();
    }
}

} // namespace

MirraStoreControl_old* MirraStoreControl_old::Instance() {
    return studio::detail::World<FormerControlSlot>().instance.get();
}

void MirraStoreControl_old::Resolve() {
    ResolveMember(m_BillingService);
    ResolveMember(m_PurchaseDoneSignal);
    ResolveMember(m_IAPConfigModel);
    ResolveMember(m_Inventory);
    ResolveMember(m_StoreManager);
    ResolveMember(m_Network);
    ResolveMember(m_RestoredSignal);
    ResolveMember(m_UpdateStoreStateSingal);
    ResolveMember(m_ConfigData);
}

// A control that starts later takes over the slot from an earlier one. The zero checks on the
// listener ids keep a control from subscribing twice.
void MirraStoreControl_old::Start() {
    fw::GameView::Start();
    studio::detail::World<FormerControlSlot>().instance = engine::Ref<MirraStoreControl_old>(this);
    Resolve();
    // The listeners capture this reference instead of the raw pointer, so a signal that arrives
    // once the control is gone finds null and does nothing.
    engine::Ref<MirraStoreControl_old> self(this);
    if (m_RestoredSignal && _restoredListener == 0) {
        _restoredListener = m_RestoredSignal->AddListener([self](bool success) {
            if (auto* control = self.get()) {
                control->OnRestored(success);
            }
        });
    }
    if (m_PurchaseDoneSignal && _doneListener == 0) {
        _doneListener = m_PurchaseDoneSignal->AddListener([self](const fw::PurchaseIAPResult& result) {
            auto* control = self.get();
            if (control != nullptr && result.result == fw::PurchaseIAPResultCode::Success) {
                control->Refresh();
            }
        });
    }
    StartCoroutine(WaitForBilling(), "WaitForBilling");
}

void MirraStoreControl_old::OnDestroy() {
    if (m_RestoredSignal && _restoredListener != 0) {
        m_RestoredSignal->RemoveListener(_restoredListener);
    }
    if (m_PurchaseDoneSignal && _doneListener != 0) {
        m_PurchaseDoneSignal->RemoveListener(_doneListener);
    }
    _restoredListener = _doneListener = 0;
    auto& slot = studio::detail::World<FormerControlSlot>();
    // Clears the slot only if it still points here. If A starts and then B, destroying A must
    // leave B registered.
    if (slot.instance.get() == this) {
        slot.instance = {};
    }
    fw::GameView::OnDestroy();
}

engine::Routine MirraStoreControl_old::WaitForBilling() {
    // A null service counts as not ready, so the loop looks again every half second and the first
    // refresh waits until billing reports itself initialised.
    while (!(m_BillingService && m_BillingService->IsInitialised())) {
        co_yield engine::WaitForSeconds{0.5f};
    }
    OnRestored(true);
}

// The second argument has no effect. Without a configuration the key is empty, which the ownership
// test by id treats as not owned.
std::string MirraStoreControl_old::GetStoreKey(MirraStoreID id, bool) {
    return m_ConfigData ? m_ConfigData->GetStoreKey(id) : std::string();
}

bool MirraStoreControl_old::IsPurchasedProduct(MirraStoreID id, bool isDefault) {
    const std::string key = GetStoreKey(id, isDefault);
    return !key.empty() && IsPurchasedProduct(key);
}

// An inventory hit returns before billing is asked, so a negative billing answer does not take
// away an item already stored. Otherwise the key is translated to its product id for billing, and
// a positive answer is stored under the key, not the product id.
bool MirraStoreControl_old::IsPurchasedProduct(const std::string& key) {
    if (m_Inventory && m_Inventory->HasItem(key)) {
        return true;
    }
    if (!m_BillingService || !m_IAPConfigModel) {
        return false;
    }
    if (!m_BillingService->IsPurchased(m_IAPConfigModel->GetIAPId(key))) {
        return false;
    }
    MarkOwned(key);
    return true;
}

void MirraStoreControl_old::MarkOwned(const std::string& key) {
    // Writes only when the quantity is below 1, so a stored quantity of 3 stays 3 and a repeated
    // refresh does not write the same item again.
    if (!key.empty() && m_Inventory && m_Inventory->GetQuantity(key) < 1) {
        m_Inventory->SetQuantity(key, 1);
    }
}

bool MirraStoreControl_old::IsPurchased(MirraStoreID id) {
    std::set<MirraStoreID> visited;
    return IsPurchased(id, visited);
}

// Asks the packs listing the item before the item's own key. If pack P lists A, a query for A
// first runs the whole test on P, including packs that list P, and reads A's key only when none of
// them is owned. Answering false for a visited id loses nothing, because the first positive answer
// ends the walk.
bool MirraStoreControl_old::IsPurchased(MirraStoreID id, std::set<MirraStoreID>& visited) {
    // Packs listing each other would walk forever without the visited set.
    if (!visited.insert(id).second) {
        return false;
    }
    if (m_ConfigData) {
        for (const auto& [pack, slots] : m_ConfigData->GetSlot()) {
            for (MirraStoreID slot : slots) {
                if (slot == id && IsPurchased(pack, visited)) {
                    return true;
                }
            }
        }
    }
    return IsPurchasedProduct(id, false);
}

void MirraStoreControl_old::Buy(MirraStoreID id) {
    Buy(id, nullptr);
}

void MirraStoreControl_old::Buy(MirraStoreID id, DoneAction doneAction) {
    // On this path doneAction runs synchronously, with an Error result and before the popup opens.
    // No request reaches the store manager.
    if (!IsBillingAvailable() || !m_StoreManager) {
        if (doneAction) {
            doneAction(fw::BuyItemResult(fw::BuyItemResultCode::Error, std::nullopt));
        }
        if (showNoInternetPopup) {
            showNoInternetPopup();
        } else {
            studio::MirraMainController::ShowNoInternetPopup();
        }
        return;
    }
    m_StoreManager->BuyItem(GetStoreKey(id), fw::CurrencyType::AutoDetect)
        .Then([doneAction = std::move(doneAction)](const fw::BuyItemResult& result) {
            if (doneAction) {
                doneAction(result);
            }
        });
}

std::string MirraStoreControl_old::GetPriceString(MirraStoreID id, bool useISOCurrencySymbol) {
    const std::string key = GetStoreKey(id);
    const std::string product =
        (m_IAPConfigModel && !key.empty()) ? m_IAPConfigModel->GetIAPId(key) : std::string();
    engine::Debug::LogError("MirraStoreControl_old: price of " + key + " / " + product);
    if (key.empty() || !m_BillingService) {
        return "";
    }
    // The plain form is billing's own localized text. The other form joins symbol and number with
    // a space, so USD and 4.5 give "USD 4.5", without padding the decimals.
    if (!useISOCurrencySymbol) {
        return m_BillingService->GetLocalizedPriceString(product);
    }
    return base::Format("{0} {1}", m_BillingService->GetISOCurrencySymbol(product),
                        fmt::format("{}", m_BillingService->GetPriceInLocalCurrency(product)));
}

bool MirraStoreControl_old::IsBillingAvailable() {
    return m_Network && m_Network->HasInternetConnection() && m_BillingService &&
           m_BillingService->IsInitialised();
}

void MirraStoreControl_old::DebugAllProductionSate() {
    if (!m_ConfigData) {
        return;
    }
    // Logs billing's answer directly, bypassing the inventory, so it can differ from
    // IsPurchasedProduct and stores nothing.
    for (const std::string& key : m_ConfigData->GetStoreKeyList()) {
        const std::string product = m_IAPConfigModel ? m_IAPConfigModel->GetIAPId(key) : std::string();
        const bool purchased = m_BillingService && m_BillingService->IsPurchased(product);
        engine::Debug::LogError(key + "-----billing-------" + (purchased ? "True" : "False") +
                                "------IAPID---" + product);
    }
}

void MirraStoreControl_old::OnRestored(bool success) {
    if (success) {
        Refresh();
    }
}

void MirraStoreControl_old::Refresh() {
    const auto pass = [this] {
        if (m_ConfigData) {
            for (const std::string& key : m_ConfigData->GetStoreKeyList()) {
                // The result is dropped on purpose: the call is made for its side effect of
                // storing what billing reports as owned.
                IsPurchasedProduct(key);
            }
        }
        // Runs after the key loop so that packs are judged with the ownership just stored.
        SlotPass();
        return true;
    };
    // What the pass finds owned reaches the file in one commit, or none of it does.
    if (!m_Inventory) {
        pass();
    } else if (!fw::SaveRecordTogether(m_Inventory, pass)) {
        engine::Debug::LogError(
            "MirraStoreControl_old: the owned products the store reported could not be stored");
    }
    // Sent even when storing failed, so listeners should read the state again rather than assume
    // something changed.
    if (m_UpdateStoreStateSingal) {
        m_UpdateStoreStateSingal->Dispatch();
    }
}

// Works in both directions: an owned pack marks its slots as owned, and a pack whose slots are all
// owned is marked itself. With slots A and B, owning both marks the pack, while owning only A
// changes nothing.
void MirraStoreControl_old::SlotPass() {
    if (!m_ConfigData) {
        return;
    }
    for (const auto& [pack, slots] : m_ConfigData->GetSlot()) {
        if (IsPurchasedProduct(pack, false)) {
            for (MirraStoreID slot : slots) {
                const std::string key = GetStoreKey(slot);
                MarkOwned(key);
            }
            continue;
        }
        // Without this skip a pack with no slots would leave the flag below true and be marked as
        // owned.
        if (slots.empty()) {
            continue;
        }
        bool all = true;
        for (MirraStoreID slot : slots) {
            // Once one slot is not owned, the short circuit stops testing the remaining ones.
            all = all && IsPurchasedProduct(slot, false);
        }
        if (all) {
            const std::string key = GetStoreKey(pack);
            MarkOwned(key);
        }
    }
}

} // namespace game
