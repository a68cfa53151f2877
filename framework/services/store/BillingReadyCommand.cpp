/*
 * Hands purchases that were delivered but not granted back to the purchase chain, then on Android
 * asks the billing service to restore earlier ones. The ledger steers the retry: an entry is
 * dispatched if it is still ungranted and its receipt verifies, and the ledger is asked again
 * afterwards to see whether the grant took place.
 */
#include "framework/services/store/BillingReadyCommand.h"

#include "framework/kernel/boot/BuildSettings.h"
#include "framework/services/platform/PlatformBridges.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/Debug.h"

#include <string>

namespace fw {

void BillingReadyCommand::Execute() {
    const bool debug = BuildSettings::IsDevelopmentBuild();
    if (debug) {
        engine::Debug::Log("BillingReadyCommand.Execute");
    }
    RetryDeliveredGrants();
    if (engine::Application::platform() != engine::RuntimePlatform::Android) {
        return;
    }
    if (debug) {
        engine::Debug::Log(
            "BillingReadyCommand - Android platform detected, automatically restoring purchases.");
    }
    // The ledger is told before the restore is requested, so an answer that arrives at once
    // already finds it prepared.
    if (iapLedger) {
        iapLedger->BeginStartRestore();
    }
    billingService->RestorePurchases();
}

void BillingReadyCommand::RetryDeliveredGrants() {
    if (!iapLedger || !purchasedIAPSignal) {
        return;
    }
    // A copy: each grant rewrites the ledger's delivered list.
    for (const IAPDeliveredEntry& entry : iapLedger->DeliveredEntries()) {
        const std::string maskedTransaction = engine::SystemInfo::MaskSecret(entry.transactionId);
        const std::string maskedProduct = engine::SystemInfo::MaskSecret(entry.productId);
        // The list is a snapshot, so the current state is asked for again before each entry is
        // used.
        if (iapLedger->IsGranted(entry.transactionId)) {
            continue;
        }
        fw::PurchaseIAPResult result;
        result.purchasedItem.id = entry.productId;
        result.purchasedItem.transactionId = entry.transactionId;
        result.purchasedItem.receipt = entry.receipt;
        result.result = fw::PurchaseIAPResultCode::Success;
        IBillingBridge* billing = base::Provided<IBillingBridge>::Get();
        // A missing bridge counts like a failed check: the entry is skipped and the loop goes on.
        if (billing == nullptr || !billing->VerifyReceipt(result.purchasedItem)) {
            engine::Debug::LogError("BillingReadyCommand: delivered transaction " + maskedTransaction + " of " +
                                    maskedProduct +
                                    " has no receipt that verifies; not granted, kept for the store's redelivery");
            continue;
        }
        engine::Debug::Log("BillingReadyCommand: retrying the grant of delivered transaction " +
                           maskedTransaction + " of " + maskedProduct);
        purchasedIAPSignal->Dispatch(result);
        // Read straight after the dispatch, so a grant that commits later is still logged as open
        // here.
        if (!iapLedger->IsGranted(entry.transactionId)) {
            engine::Debug::LogWarning("BillingReadyCommand: transaction " + maskedTransaction +
                                      " is still not granted; it is retried at the next start");
        }
    }
}

} // namespace fw
