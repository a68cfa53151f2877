// The billing bridge turns the store's start and purchase failures into its own results, answers
// ownership from the store alone (the bought list "LPXBillingIAPs" is written, each id once, but
// decides nothing), trusts the built-in receipt key only in development builds, and tells a no-ads
// product by its whole id.
#include "framework/kernel/boot/BuildSettings.h"
#include "platform/LMKBilling.h"
#include "platform/tests/BridgeTestSupport.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/sdk/BillingSdk.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

namespace platformtest {

using fw::BillerErrors;
using platform::LMKBilling;
using fw::PurchaseIAPResultCode;
using Failure = sdk::BillingSdk::PurchaseFailure;

// Drives the billing bridge over the billing SDK: a test sets up the agent's answer, calls
// LMKBilling and checks the event, the stored list or the log that follows. The set-up brings up
// the bridge and then loads a catalogue of three products, but leaves starting the store to the
// test, since one of them has to see the start fail. Purchases go through BillingBuy, which
// subscribes, buys, steps one frame and returns what the event brought.
class BridgeBillingTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        SetupBridge();
        // gems_small leaves out the consumable field and is bought repeatedly as a consumable,
        // while the other two set it to false. The ownership test relies on this difference.
        agent().LoadCatalogue(R"([{"id":"gems_small","price":"$0.99","currency":"USD","amount":0.99},
                                  {"id":"vip_sub","price":"$4.99","currency":"USD","amount":4.99,"consumable":false},
                                  {"id":"noads_pack","price":"$2.99","currency":"USD","amount":2.99,"consumable":false}])");
    }
    sdk::BillingSdk& agent() { return sdk::BillingSdk::Current(); }
    // Returns nothing when no event arrives within the frame, so a test can tell a missing answer
    // from a failed purchase. The scoped hook ends with the function, which keeps its reference to
    // the local outcome from dangling.
    std::optional<fw::PurchaseIAPResult> BillingBuy(const std::string& productId) {
        std::optional<fw::PurchaseIAPResult> outcome;
        auto hook = LMKBilling::OnItemPurchasedEvent().SubscribeScoped(
            [&](const fw::PurchaseIAPResult& r) { outcome = r; });
        LMKBilling::PurchaseItem(productId);
        StepFrames(1);
        return outcome;
    }
};

TEST_F(BridgeBillingTest, PurchaseFailureReasonsBecomeResultsAndNothingIsBought) {
    agent().Initialise(0);
    struct Case {
        Failure reason;
        PurchaseIAPResultCode result;
        BillerErrors error;
        // True when the result must carry the id of the earlier transaction.
        bool keepsTransaction;
    };
    // NO_ERROR does not mean success: a cancelled purchase and a duplicate transaction both report
    // it, and only the result code tells them apart. SignatureInvalid has no error of its own here
    // and shares UNKNOWN.
    const Case cases[] = {
        {Failure::PurchasingUnavailable, PurchaseIAPResultCode::Failed, BillerErrors::PURCHASING_UNAVAILABLE,
         false},
        {Failure::ExistingPurchasePending, PurchaseIAPResultCode::Failed,
         BillerErrors::ATTEMPTING_TO_PURCHASE_PRODUCT_WITH_SAME_RECEIPT, false},
        {Failure::ProductUnavailable, PurchaseIAPResultCode::Failed, BillerErrors::PRODUCT_UNAVAILABLE,
         false},
        {Failure::UserCancelled, PurchaseIAPResultCode::Cancelled, BillerErrors::NO_ERROR, false},
        {Failure::PaymentDeclined, PurchaseIAPResultCode::Failed, BillerErrors::PAYMENT_DECLINED, false},
        {Failure::DuplicateTransaction, PurchaseIAPResultCode::Failed, BillerErrors::NO_ERROR, true},
        {Failure::Unknown, PurchaseIAPResultCode::Failed, BillerErrors::UNKNOWN, false},
        {Failure::SignatureInvalid, PurchaseIAPResultCode::Failed, BillerErrors::UNKNOWN, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.reason));
        // The id is handed over in every round, so the empty id expected for the other reasons
        // shows that the bridge drops it instead of never having had one.
        agent().FailNextPurchase(c.reason, "tx-earlier-0042");
        const auto outcome = BillingBuy("vip_sub");
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(outcome->result, c.result);
        EXPECT_EQ(outcome->error, c.error);
        EXPECT_EQ(outcome->purchasedItem.transactionId, c.keepsTransaction ? "tx-earlier-0042" : "");
        EXPECT_TRUE(outcome->purchasedItem.receipt.empty());
    }
    // Checked after all eight rounds, so an id added by any one of the failures would still show.
    EXPECT_EQ(engine::PlayerPrefs::GetString(LMKBilling::kPurchasedListKey, ""), "") << "nothing was bought";
    EXPECT_FALSE(LMKBilling::IsPurchased("vip_sub"));
    ExpectLogContains("Billing::OnPurchaseFailed:");
    EXPECT_FALSE(LogContains("tx-earlier-0042")) << "transaction ids are masked in logs";
}

TEST_F(BridgeBillingTest, StartFailureReasonsBecomeErrorsAndEndAWaitingRestore) {
    struct Case {
        sdk::BillingSdk::InitFailure reason;
        BillerErrors error;
        const char* log;
    };
    const Case cases[] = {
        {sdk::BillingSdk::InitFailure::PurchasingUnavailable, BillerErrors::PURCHASING_UNAVAILABLE,
         "Billing::Failed to initialize - Billing disabled!"},
        {sdk::BillingSdk::InitFailure::NoProductsAvailable, BillerErrors::NO_PRODUCTS_AVAILABLE,
         "Billing::Failed to initialize - No products available for purchase!"},
        {sdk::BillingSdk::InitFailure::AppNotKnown, BillerErrors::APP_NOT_KNOWN,
         "Billing::Failed to initialize - Is your App correctly uploaded on the relevant publisher console?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        // New vectors and hooks in each round let the comparisons below demand exactly one event
        // per failed start.
        std::vector<BillerErrors> inits;
        std::vector<bool> restores;
        auto initHook =
            LMKBilling::OnBillingInitEvent().SubscribeScoped([&](BillerErrors e) { inits.push_back(e); });
        auto restoreHook =
            LMKBilling::OnPurchasesRestoredEvent().SubscribeScoped([&](bool ok) { restores.push_back(ok); });
        // NoAnswer keeps the restore open, and it is requested before the start fails. The single
        // false below therefore comes from the failure and not from an answer of the store.
        agent().set_DefaultOutcome(sdk::BillingSdk::Outcome::NoAnswer);
        LMKBilling::RestorePurchases();
        agent().FailInitialise(c.reason);
        EXPECT_EQ(inits, std::vector<BillerErrors>{c.error});
        EXPECT_EQ(restores, std::vector<bool>{false}) << "the waiting restore ends unsuccessful";
        EXPECT_FALSE(agent().IsInitialised());
        ExpectLogContains("Billing::Vexa billing failed to initialize!");
        ExpectLogContains(c.log);
        // Lets work left over from this round run out before the next round subscribes with new
        // vectors.
        StepFrames(2);
    }
    // A failed start is not final: after three of them a successful one still reports NO_ERROR.
    std::vector<BillerErrors> inits;
    auto initHook =
        LMKBilling::OnBillingInitEvent().SubscribeScoped([&](BillerErrors e) { inits.push_back(e); });
    agent().Initialise(0);
    EXPECT_EQ(inits, std::vector<BillerErrors>{BillerErrors::NO_ERROR});
    ExpectLogContains("Billing::OnInitialized");
}

TEST_F(BridgeBillingTest, TheStoreAloneAnswersOwnershipAndTheBoughtListHoldsEachIdOnce) {
    agent().Initialise(0);
    agent().set_NoAdsProductIds("noads_pack;remove_ads_big");
    ASSERT_EQ(BillingBuy("gems_small")->result, PurchaseIAPResultCode::Success);
    ASSERT_EQ(BillingBuy("noads_pack")->result, PurchaseIAPResultCode::Success);
    ASSERT_EQ(BillingBuy("gems_small")->result, PurchaseIAPResultCode::Success);
    ASSERT_EQ(BillingBuy("gems_small")->result, PurchaseIAPResultCode::Success);
    // Four purchases leave two entries, in the order of the first purchase, and each id is
    // followed by a semicolon, the last one too.
    EXPECT_EQ(engine::PlayerPrefs::GetString(LMKBilling::kPurchasedListKey, ""), "gems_small;noads_pack;")
        << "a consumable bought again is not appended again";
    ExpectLogContains("Billing::ProcessPurchase : IsNoAdsItem=true calling PurchaseAd");

    // Ids written into the list by hand own nothing; what the store holds is owned until refunded.
    engine::PlayerPrefs::SetString(LMKBilling::kPurchasedListKey, "gems_small;noads_pack;vip_sub;vip;");
    // gems_small was bought three times and still counts as not owned, being a consumable. vip_sub
    // was never bought here, and vip is not even in the catalogue.
    struct Case {
        const char* id;
        bool owned;
    };
    for (const Case& c : {Case{"gems_small", false}, Case{"noads_pack", true}, Case{"vip_sub", false},
                          Case{"vip", false}}) {
        EXPECT_EQ(LMKBilling::IsPurchased(c.id), c.owned) << c.id;
    }
    ASSERT_TRUE(agent().Refund("noads_pack"));
    EXPECT_FALSE(LMKBilling::IsPurchased("noads_pack")) << "the list still names it; the store refunded it";

    struct NoAdsCase {
        const char* id;
        bool noAds;
    };
    // The four refused ids all occur as text inside "noads_pack;remove_ads_big", the empty one
    // trivially, so a plain substring search would accept them.
    const NoAdsCase noAds[] = {{"noads_pack", true}, {"remove_ads_big", true},     {"noads", false},
                               {"ads_big", false},   {"noads_pack;remove", false}, {"", false}};
    for (const NoAdsCase& c : noAds) {
        EXPECT_EQ(LMKBilling::IsNoAdsItem(c.id), c.noAds) << c.id;
    }
}

// A forged answer signed with the built-in key must not switch ads off outside development builds.
TEST_F(BridgeBillingTest, OutsideDevelopmentBuildsNoReceiptVerifiesWithoutAConfiguredKey) {
    agent().Initialise(0);
    agent().set_NoAdsProductIds("noads_pack");
    ::unsetenv(sdk::BillingSdk::ReceiptKeySetting);
    struct Case {
        const char* name;
        bool development;
        const char* key; // null: not set
        bool verifies;
    };
    // The first two rows differ only in the kind of build, the last two only in the key, so each
    // change of outcome has a single cause.
    const Case cases[] = {
        {"development build, default key", true, nullptr, true},
        {"release build, no key", false, nullptr, false},
        {"release build, key set", false, "deployment-secret-key", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fw::BuildSettings::set_DevelopmentBuild(c.development);
        if (c.key != nullptr) {
            ::setenv(sdk::BillingSdk::ReceiptKeySetting, c.key, 1);
        }
        // Refusals are counted per round, so messages of earlier rounds have to go first.
        ClearLog();
        // Two purchases give the refusal two chances to be logged; the count of one below shows
        // that it is not repeated for the second.
        const auto forged = BillingBuy("noads_pack");
        const auto again = BillingBuy("gems_small");
        ::unsetenv(sdk::BillingSdk::ReceiptKeySetting);
        // Build flag and environment variable are shared by the whole process. Both are put back
        // before the first ASSERT, which would leave the test at once and carry them into later
        // ones.
        fw::BuildSettings::Reset();
        ASSERT_TRUE(forged.has_value());
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(forged->result == PurchaseIAPResultCode::Success, c.verifies);
        EXPECT_EQ(again->result == PurchaseIAPResultCode::Success, c.verifies);
        int refusals = 0;
        for (const std::string& line : LogMessages(engine::LogType::Error)) {
            refusals += line.find("no receipt key is set") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(refusals, c.verifies ? 0 : 1) << "logged once";
    }
}

} // namespace platformtest
