/*
 * Drives in-app purchases from the tap to the settled promise against the scripted store agent,
 * sdk::BillingSdk. A test picks the agent's next outcome, starts a buy and steps frames so that
 * the answer arrives. It then compares the promise's result with the wallet, the in-progress flag,
 * the waiting modal, the analytics event or the stored ledger. The outcome has to be chosen before
 * the buy starts. The purchase tests share the agent behind Current(), while the last two tests
 * work on objects of their own.
 */
#include "framework/data/LMPlayerPrefs.h"
#include "framework/services/modality/AppModalView.h"
#include "framework/services/store/tests/StoreTestSupport.h"
#include "runtime/engine/core/Templates.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fw::storetest {
namespace {

using Outcome = sdk::BillingSdk::Outcome;
using fw::PurchaseIAPResultCode;

// Start() returns with the purchase still open, so a test can look at the state between the tap
// and the store's answer. Buy() from the base fixture is used where the result is wanted straight
// away.
class PurchaseTest : public StoreTest {
protected:
    // Stores the flag as a JSON row whose value is the text "true" or "false", not a JSON boolean.
    // The test that uses it reloads GeneralParameterConfigModel before it starts the purchase.
    void WaitingModal(bool on) {
        Row("general_parameter_config", "ShouldShowWaitingModal",
            std::string(R"({"id":"ShouldShowWaitingModal","type":"bool","value":")") +
                (on ? "true" : "false") + R"("})");
    }
    // The purchase runs until the store's answer: the waiting modal is up meanwhile (when asked for).
    std::shared_ptr<std::optional<BuyItemResult>> Start(const std::string& itemId,
                                                        CurrencyType type = CurrencyType::AutoDetect) {
        // The callback shares ownership of the optional, so the promise may settle even after the
        // test has let go of its copy. An empty optional means that the promise has not settled
        // yet.
        auto result = std::make_shared<std::optional<BuyItemResult>>();
        Get<IStoreManager>()->BuyItem(itemId, type).Then([result](const BuyItemResult& r) { *result = r; });
        return result;
    }
    static std::string Param(const analytics::MirraFlurry::Parameters& p, const std::string& key) {
        auto it = p.find(key);
        if (it == p.end()) {
            return "<none>";
        }
        if (it->second.type() == typeid(int)) {
            return std::to_string(std::any_cast<int>(it->second));
        }
        return std::any_cast<std::string>(it->second);
    }
};

TEST_F(PurchaseTest, EveryStoreOutcomeSettlesThePurchaseAndClosesTheWaitingModal) {
    struct Case {
        const char* name;
        Outcome outcome;
        bool modal;
        BuyItemResultCode code;
        int gems;
        // analytics: product id, result, error, in progress, transaction id
        std::vector<std::string> params;
    };
    // Result and error are numbered differently: a cancel is result 1 with error 2, a failure is
    // result 2 with error 1. The event says 1 for in progress in all four rows, although the
    // service reports no open purchase by the time the loop checks it.
    const std::vector<Case> cases = {
        {"bought, modal",
         Outcome::Success,
         true,
         BuyItemResultCode::Success,
         50,
         {"gems_small", "0", "0", "1", "GPA.1"}},
        {"bought, no modal",
         Outcome::Success,
         false,
         BuyItemResultCode::Success,
         50,
         {"gems_small", "0", "0", "1", "GPA.2"}},
        {"cancelled",
         Outcome::Cancel,
         true,
         BuyItemResultCode::InAppPurchaseFailed,
         0,
         {"<none>", "1", "2", "1", "<none>"}},
        {"failed, no modal",
         Outcome::Fail,
         false,
         BuyItemResultCode::InAppPurchaseFailed,
         0,
         {"<none>", "2", "1", "1", "<none>"}},
    };
    auto billing = Get<IBillingService>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WaitingModal(c.modal);
        Get<GeneralParameterConfigModel>()->Load();
        SetWallet(0, 0);
        // Set to 1, as a finished restore leaves it, so that the 0 read below can only come from
        // starting the purchase.
        LMPlayerPrefs::SetValue("restoredPurchases", 1);
        // Both recordings keep growing through the fixture's life. They are emptied here because
        // the checks below expect exactly one event and at most one modal per pass.
        events.clear();
        modality->added.clear();
        sdk::BillingSdk::Current().SetNextOutcome(c.outcome);

        auto result = Start("gems_pack");
        // No frame has been stepped yet, so the flag, the modal and the cleared preference must
        // all be in place when BuyItem returns.
        EXPECT_TRUE(billing->IsPurchaseInProgress());
        EXPECT_EQ(ModalShown(), c.modal);
        EXPECT_EQ(LMPlayerPrefs::GetValue("restoredPurchases", -1), 0) << "a purchase re-enables restoring";
        ASSERT_FALSE(result->has_value()) << "the store answers later";
        StepFrames(2);

        ASSERT_TRUE(result->has_value());
        EXPECT_EQ((*result)->resultCode, c.code);
        ASSERT_TRUE((*result)->purchaseIAPResult.has_value()) << "the billing outcome comes with the code";
        EXPECT_EQ(Hard(), c.gems);
        EXPECT_FALSE(ModalShown());
        EXPECT_FALSE(billing->IsPurchaseInProgress());
        if (c.modal) {
            // The recording keeps the modal after it was closed, so the way it was opened can
            // still be checked here.
            ASSERT_EQ(modality->added.size(), 1u);
            auto handle = std::dynamic_pointer_cast<AppModalHandleBase>(modality->added[0].handle);
            EXPECT_EQ(handle->prefabPath().value_or(""), "GamePopups/WaitForPurchaseModal");
            EXPECT_EQ(handle->MaskType(), IModalMaskType::Masked);
            EXPECT_TRUE(modality->added[0].isOverriding);
            EXPECT_TRUE(modality->added[0].isStacking);
        } else {
            EXPECT_TRUE(modality->added.empty());
        }
        auto responses = Events("iapPurchaseResponse");
        ASSERT_EQ(responses.size(), 1u);
        const auto& p = responses[0]->parameters;
        // Compared as one vector, in the order of the case's params, so a mismatch prints all five
        // values together.
        EXPECT_EQ((std::vector<std::string>{Param(p, "purchaseProductID"), Param(p, "purchaseResult"),
                                            Param(p, "purchaseError"), Param(p, "purchaseInProgress"),
                                            Param(p, "purchaseTransactionID")}),
                  c.params);
    }
}

TEST_F(PurchaseTest, AProductNoItemSellsIsRefusedAndThePromiseSettlesFailed) {
    Row("item_config", "orphan", R"({"id":"orphan","iapConfigId":"iap_orphan"})");
    // The entry is configured, but the item that sells it goes with the next sync.
    auto result = Start("orphan");
    // Deleting the row is not enough, because the model keeps the items it has loaded until Load()
    // runs. Both steps come before the frames are stepped; otherwise the answer would still find
    // the item.
    testdata::Exec(dbFile, "DELETE FROM item_config WHERE item_config_id = 'orphan'");
    Get<ItemConfigModel>()->Load();
    StepFrames(2);
    ASSERT_TRUE(result->has_value()) << "the buyer is not left waiting";
    EXPECT_EQ((*result)->resultCode, BuyItemResultCode::InAppPurchaseFailed);
    EXPECT_FALSE(Get<IBillingService>()->IsPurchaseInProgress());
    EXPECT_FALSE(ModalShown());
    ExpectLogContains("Could not find item config id for iap + orph...duct");
}

// Late holds the answer back until DeliverLate(), which leaves room for an outcome of another
// product in between. That outcome is granted on its own account and adverts go off, but the
// promise stays open because the product is not the one being bought.
TEST_F(PurchaseTest, AnOutcomeOfAnotherProductLeavesThePurchaseWaiting) {
    auto& agent = sdk::BillingSdk::Current();
    agent.SetNextOutcome(Outcome::Late);
    auto result = Start("gems_pack");
    agent.DeliverUnsolicited("noads", "GPA.old");
    StepFrames(2);
    EXPECT_FALSE(result->has_value()) << "the no-ads outcome is not the gems' answer";
    EXPECT_TRUE(Get<IBillingService>()->IsPurchaseInProgress());
    EXPECT_TRUE(ModalShown());
    EXPECT_FALSE(Get<SettingsStateModel>()->ShowingAds()) << "a store-reported purchase is still granted";

    agent.DeliverLate();
    StepFrames(2);
    ASSERT_TRUE(result->has_value());
    EXPECT_EQ((*result)->resultCode, BuyItemResultCode::Success);
    EXPECT_EQ(Hard(), 50);
    EXPECT_FALSE(ModalShown());
}

// A cancel carries no product id, so it cannot be matched by product like a success. It has to
// count as the answer to the one pending purchase, or the buyer would wait for the timeout.
TEST_F(PurchaseTest, ACancelNamingNoProductSettlesThePendingPurchase) {
    auto& agent = sdk::BillingSdk::Current();
    agent.SetNextOutcome(Outcome::Cancel);
    auto result = Start("NoAds");
    StepFrames(2);
    ASSERT_TRUE(result->has_value());
    EXPECT_EQ((*result)->resultCode, BuyItemResultCode::InAppPurchaseFailed);
    EXPECT_TRUE(Get<SettingsStateModel>()->ShowingAds());
    EXPECT_TRUE(Buy("gems_pack").has_value()) << "the next purchase may start";
}

// Follows the wallet through a timeout: 0 when the purchase is given up, 50 when the late success
// arrives, 100 after one more buy.
TEST_F(PurchaseTest, AStoreThatNeverAnswersIsGivenUpAndALateSuccessIsStillGranted) {
    auto& agent = sdk::BillingSdk::Current();
    agent.SetNextOutcome(Outcome::Late);
    auto result = Start("gems_pack");
    // The second buy settles with Error while the first is open, and it must not settle the first,
    // whose result is still empty further down.
    auto second = Buy("gems_pack");
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->resultCode, BuyItemResultCode::Error) << "one in-app purchase at a time";

    // Steps one second at a time to 5 seconds short of the limit, then 10 seconds more, which ends
    // about 5 seconds past it. The two checks therefore enclose the limit whatever its value is.
    StepSeconds(static_cast<float>(PurchaseInAppItemCommand::PurchaseTimeoutSeconds) - 5.0f, 1.0f);
    EXPECT_FALSE(result->has_value()) << "a slow store is waited for";
    StepSeconds(10.0f, 1.0f);
    ASSERT_TRUE(result->has_value());
    EXPECT_EQ((*result)->resultCode, BuyItemResultCode::InAppPurchaseFailed);
    EXPECT_FALSE(Get<IBillingService>()->IsPurchaseInProgress());
    EXPECT_FALSE(ModalShown());
    ExpectLogContains("no answer from the store for gems_small");
    EXPECT_EQ(Hard(), 0);

    // The promise has already settled as failed, so this success can show only in the wallet. It
    // must not mark a purchase as in progress again.
    agent.DeliverLate();
    StepFrames(2);
    EXPECT_EQ(Hard(), 50) << "what the store took money for arrives";
    EXPECT_FALSE(Get<IBillingService>()->IsPurchaseInProgress());
    auto again = Buy("gems_pack");
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->resultCode, BuyItemResultCode::Success);
    EXPECT_EQ(Hard(), 100);
}

// Duplicate makes the agent deliver the same success twice. The ledger knows the transaction id by
// the second delivery, so the wallet ends at 50 and not at 100, while the buyer still gets
// Success.
TEST_F(PurchaseTest, ATransactionIsGrantedOnceAlsoAfterARestart) {
    auto& agent = sdk::BillingSdk::Current();
    agent.SetNextOutcome(Outcome::Duplicate);
    auto result = Buy("gems_pack");
    StepFrames(2);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->resultCode, BuyItemResultCode::Success);
    EXPECT_EQ(Hard(), 50) << "the second delivery grants nothing";
    EXPECT_THAT(Stored("iapLedgerState"), ::testing::HasSubstr("GPA.1"));
    ExpectLogContains("was granted before");

    // What the next start reads: a fresh ledger over the same database.
    inject::InjectionBinder next;
    // The binder borrows the database and leaves its ownership with the fixture. The new ledger
    // shares nothing else with the first one, so a true answer from IsGranted must come from the
    // stored state.
    next.Bind<IGameDB>().ToValue(inject::NonOwning<IGameDB>(db.get()));
    next.Bind<SyncStatesSignal>().ToSingleton();
    next.Bind<IAPLedgerStateModel>().ToSingleton();
    EXPECT_TRUE(next.GetInstance<IAPLedgerStateModel>()->IsGranted("GPA.1"));
    next.Unbind<IAPLedgerStateModel>();

    agent.DeliverUnsolicited("gems_small", "GPA.1");
    StepFrames(2);
    EXPECT_EQ(Hard(), 50) << "the store redelivering an old purchase grants nothing";
}

// Without a transaction id a repeat cannot be recognised, so the grant depends on an open purchase
// of that product. The same delivery is made before, during and after a purchase, and the wallet
// reads 0, 50 and 50.
TEST_F(PurchaseTest, AnOutcomeWithoutTransactionIdIsGrantedOnlyForThePurchaseStarted) {
    auto& agent = sdk::BillingSdk::Current();
    agent.DeliverUnsolicited("gems_small", "");
    StepFrames(2);
    EXPECT_EQ(Hard(), 0) << "nobody is buying gems";

    // NoAnswer keeps the agent itself silent, so the unsolicited delivery below is the one answer
    // this purchase gets.
    agent.SetNextOutcome(Outcome::NoAnswer);
    auto result = Start("gems_pack");
    agent.DeliverUnsolicited("gems_small", "");
    StepFrames(2);
    ASSERT_TRUE(result->has_value());
    EXPECT_EQ((*result)->resultCode, BuyItemResultCode::Success);
    EXPECT_EQ(Hard(), 50);
    agent.DeliverUnsolicited("gems_small", "");
    StepFrames(2);
    EXPECT_EQ(Hard(), 50) << "the purchase it answered is over";
}

// The flag is checked in the running model and in the stored JSON, since the stored one is what
// survives a restart. The item is also booked in the inventory, as one piece.
TEST_F(PurchaseTest, TheNoAdsProductSwitchesAdvertsOffAndEveryPurchaseMakesThePlayerEligible) {
    auto result = Buy("NoAds");
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->resultCode, BuyItemResultCode::Success);
    EXPECT_FALSE(Get<SettingsStateModel>()->ShowingAds());
    EXPECT_THAT(Stored("settingsState"), ::testing::HasSubstr("\"noAds\":true"));
    ExpectLogContains("DidPurchaseNoAds - itemHasIAP:True, isNoAdsIAP:True");
    EXPECT_EQ(Pieces("NoAds"), 1);
}

TEST_F(PurchaseTest, RestoringWaitsForTheOutcomeAndMarksThePreference) {
    auto& agent = sdk::BillingSdk::Current();
    // ElementsAre compares the whole call list, so whatever was called before the restore has to
    // be dropped first.
    agent.ClearCalls();
    Get<RequestRestoreSignal>()->Dispatch();
    EXPECT_TRUE(Get<IBillingService>()->IsRestoreInProgress());
    EXPECT_THAT(agent.Calls(), ::testing::ElementsAre("RestorePurchases"));
    StepFrames(2);
    EXPECT_FALSE(Get<IBillingService>()->IsRestoreInProgress());
    EXPECT_EQ(LMPlayerPrefs::GetValue("restoredPurchases", 0), 1);
    ExpectLogContains("RequestRestoreCommand.OnPurchasesRestored : result");
}

TEST_F(PurchaseTest, TheProviderReadsTheAgentsStateAndForwardsTheQuestions) {
    auto billing = Get<IBillingService>();
    EXPECT_TRUE(billing->IsInitialised());
    EXPECT_EQ(billing->GetLocalizedPriceString("gems_small"), "$0.99");
    EXPECT_EQ(billing->GetISOCurrencySymbol("gems_small"), "USD");
    EXPECT_DOUBLE_EQ(billing->GetPriceInLocalCurrency("noads"), 2.99);
    EXPECT_TRUE(billing->IsConsumable("gems_small"));
    EXPECT_FALSE(billing->IsPurchased("noads"));

    // A second provider over an agent whose state cannot be read starts uninitialised and is told later.
    auto& agent = sdk::BillingSdk::Current();
    // Has to come before the provider is created, because the provider looks at the agent's state
    // when it starts. After that it learns of readiness through Initialise().
    agent.set_FlagReadable(false);
    inject::InjectionBinder other;
    other.Bind<PurchasedIAPSignal>().ToSingleton();
    other.Bind<BillerInitDoneSignal>().ToSingleton();
    other.Bind<PurchasesRestoredSignal>().ToSingleton();
    other.Bind<platform::VexaIAPProvider>().ToSingleton();
    auto provider = other.GetInstance<platform::VexaIAPProvider>();
    EXPECT_FALSE(provider->IsInitialised());
    EXPECT_FALSE(provider->IsInitialisedWithLogging());
    ExpectLogContains("Attempted to use purchasing api when vexa iap is not initialized");
    // Starts with a value other than the expected one, so NO_ERROR below proves that the listener
    // was called.
    fw::BillerErrors told = fw::BillerErrors::UNKNOWN_ERROR;
    other.GetInstance<BillerInitDoneSignal>()->AddListener(
        [&](const fw::BillerErrors& e) { told = e; });
    // Code 3 leaves the provider uninitialised and code 0 makes it ready, so the provider must
    // look at the code and not just at the call.
    agent.Initialise(3);
    EXPECT_FALSE(provider->IsInitialised());
    agent.Initialise(0);
    EXPECT_TRUE(provider->IsInitialised());
    EXPECT_EQ(told, fw::BillerErrors::NO_ERROR);
    other.Unbind<platform::VexaIAPProvider>();
}

// One good product is loaded, then four bad texts: an object instead of a list, an entry without
// an id, text that is not JSON, and a list holding a number. Each is refused as a whole, so the
// first product keeps its price and flags.
TEST(BillingSdkTest, ACatalogueThatIsNotAListOfProductsChangesNothing) {
    sdk::BillingSdk agent;
    ASSERT_TRUE(agent.LoadCatalogue(R"([{"id":"a","price":"1 EUR","owned":true,"consumable":false}])"));
    for (const char* bad : {"{}", "[{\"price\":\"2\"}]", "not json", "[1]"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(agent.LoadCatalogue(bad));
        EXPECT_EQ(agent.Catalogue().size(), 1u);
    }
    EXPECT_TRUE(agent.IsPurchased("a"));
    EXPECT_FALSE(agent.IsConsumable("a"));
    EXPECT_EQ(agent.GetLocalizedPriceString("a"), "1 EUR");
    // The three questions are recorded in the order asked, while LoadCatalogue and Catalogue leave
    // no entry.
    EXPECT_THAT(agent.Calls(),
                ::testing::ElementsAre("IsPurchased(a)", "IsConsumable(a)", "GetLocalizedPriceString(a)"));
}

// The service claims to be initialised yet drops the purchase, so callers pass their readiness
// checks and no purchase is left open. Price questions get plain values: an empty text, USD and 0.
TEST(NullBillingServiceTest, NeverBuysAndAnswersNeutrally) {
    NullBillingService billing;
    billing.PurchaseItem("x");
    EXPECT_TRUE(billing.IsInitialised());
    EXPECT_FALSE(billing.IsPurchaseInProgress());
    EXPECT_FALSE(billing.IsPurchased("x"));
    EXPECT_EQ(billing.GetLocalizedPriceString("x"), "");
    EXPECT_EQ(billing.GetISOCurrencySymbol("x"), "USD");
    EXPECT_EQ(billing.GetPriceInLocalCurrency("x"), 0);
}

} // namespace
} // namespace fw::storetest
