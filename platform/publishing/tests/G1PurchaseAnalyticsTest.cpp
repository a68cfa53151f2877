// A bought product's purchase report: price, currency and id; none while restoring or for an
// outcome that bought nothing.
#include "framework/services/NullServices.h"
#include "framework/services/analytics/AnalyticsService.h"
#include "platform/publishing/IAPPurchasedAnalyticsCommand.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace adspubtest {
namespace {

// Runs the purchase analytics command on its own, with a fake billing service that supplies price,
// currency and restore state, and a fake analytics service that records what is reported. No
// injection context is involved: the test fills the command's public fields by hand and then
// executes it. Every case gets fresh fakes, so the recorded reports belong to one purchase.
class G1PurchaseBilling : public fw::NullBillingService {
public:
    bool IsRestoreInProgress() const override { return restoring; }
    std::string GetISOCurrencySymbol(const std::string&) const override { return "EUR"; }
    // Ids other than gems_big cost a whole 2.0, which lets the test see how a price without a
    // fraction is written.
    double GetPriceInLocalCurrency(const std::string& productId) const override {
        return productId == "gems_big" ? 9.99 : 2.0;
    }
    bool restoring = false;
};

class G1PurchaseAnalytics : public fw::AnalyticsService {
public:
    void ReportPurchase(const std::string& price, const std::string& currency,
                        const std::string& productId) override {
        // Joined into one text, so a single comparison covers all three values and their order.
        reports.push_back(price + " " + currency + " " + productId);
    }
    std::vector<std::string> reports;
};

TEST(G1PurchaseAnalyticsTest, OnlyABoughtProductOutsideARestoreIsReported) {
    struct Case {
        const char* label;
        const char* productId;
        fw::PurchaseIAPResultCode result;
        bool restoring;
        std::vector<std::string> reports;
    };
    using Code = fw::PurchaseIAPResultCode;
    // 9.99 is reported as "9.99" and 2.0 as "2", without trailing zeros. The restored case has the
    // same Success code as a purchase, so the restore flag alone must silence it.
    const std::vector<Case> cases = {
        {"bought", "gems_big", Code::Success, false, {"9.99 EUR gems_big"}},
        {"whole price", "no_ads", Code::Success, false, {"2 EUR no_ads"}},
        {"restored", "no_ads", Code::Success, true, {}},
        {"cancelled", "gems_big", Code::Cancelled, false, {}},
        {"failed", "gems_big", Code::Failed, false, {}},
    };
    for (const Case& c : cases) {
        auto billing = std::make_shared<G1PurchaseBilling>();
        billing->restoring = c.restoring;
        auto analytics = std::make_shared<G1PurchaseAnalytics>();
        platform::IAPPurchasedAnalyticsCommand command;
        // The result and both services have to be in place before Execute, which takes no
        // arguments.
        command.purchaseResult.purchasedItem.id = c.productId;
        command.purchaseResult.result = c.result;
        command.billingService = billing;
        command.analyticsService = analytics;
        command.Execute();
        EXPECT_EQ(analytics->reports, c.reports) << c.label;
    }
}

} // namespace
} // namespace adspubtest
