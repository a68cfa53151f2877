/*
 * Sends one purchase report when the outcome passes three checks in turn: no restore running, a
 * successful result, and both services present.
 */
#include "platform/publishing/IAPPurchasedAnalyticsCommand.h"

#include "framework/services/KernelServices.h"
#include "framework/services/platform/PlatformServices.h"
#include "runtime/engine/core/Debug.h"

#include <charconv>
#include <cmath>

namespace platform {

void IAPPurchasedAnalyticsCommand::Execute() {
    if (billingService && billingService->IsRestoreInProgress()) {
        Log("Execute - Skipping report to analytics since restore flag is set");
        return;
    }
    if (purchaseResult.result != fw::PurchaseIAPResultCode::Success) {
        return;
    }
    // Checked after the result, so a missing service is logged only when a real purchase goes
    // unreported.
    if (!analyticsService || !billingService) {
        Log("Execute - no analytics or billing service; " + purchaseResult.purchasedItem.id + " not reported");
        return;
    }
    const std::string& productId = purchaseResult.purchasedItem.id;
    analyticsService->ReportPurchase(PriceText(billingService->GetPriceInLocalCurrency(productId)),
                                     billingService->GetISOCurrencySymbol(productId), productId);
}

std::string IAPPurchasedAnalyticsCommand::PriceText(double price) {
    // to_chars would write "inf" or "nan" for these, which are not prices.
    if (!std::isfinite(price)) {
        return "0";
    }
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, price);
    if (written.ec != std::errc()) {
        return "0";
    }
    // to_chars adds no terminating zero, so the end comes from written.ptr.
    return std::string(buffer, written.ptr);
}

} // namespace platform
