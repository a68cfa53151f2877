#pragma once
// IAPPurchasedAnalyticsCommand: the answer to PurchasedIAPSignal that reports a bought product to
// the analytics service (its price in local currency, currency code and product id). Purchases the
// store hands back while restoring were reported when they were bought and are skipped, and an
// outcome that bought nothing (cancelled, failed) is not a purchase. One command per outcome.
#include "framework/kernel/injection/GameView.h"
#include "platform/LMKBilling.h"

#include <memory>

namespace fw {
class IBillingService;
} // namespace fw

namespace fw {
class IAnalyticsService;
} // namespace fw

namespace platform {


class IAPPurchasedAnalyticsCommand : public fw::GameCommand {
    HF_INJECTABLE(IAPPurchasedAnalyticsCommand, fw::GameCommand);

public:
    HF_INJECT(fw::PurchaseIAPResult, purchaseResult);
    HF_INJECT(std::shared_ptr<fw::IBillingService>, billingService);
    HF_INJECT(std::shared_ptr<fw::IAnalyticsService>, analyticsService);

    void Execute() override;

    // The price as the report carries it: shortest decimal text ("4.99", "10").
    static std::string PriceText(double price);
};

} // namespace platform
