// Purchases the store delivered and the player did not get (a stop before the grant's commit, a
// product the configuration did not know) are granted at the next start when billing is ready, on
// a platform whose store does not restore by itself: once, consumed only after the grant's commit,
// and only with a receipt that verifies.
#include "framework/services/store/tests/KilledStoreSupport.h"

#include <gtest/gtest.h>

namespace fw::storetest {

class PurchaseRetryTest : public KilledStoreTest {};

TEST_F(PurchaseRetryTest, ADeliveredPurchaseKilledBeforeItsGrantIsGrantedOnceAtTheNextStart) {
    int commits = 0;
    {
        StartKilledAfter(-1);
        ASSERT_TRUE(Buy("gems_pack").has_value());
        commits = retryJournal_->commits();
        const hftest::CaughtLooseCommits arranging; // the measuring run's gems taken back by the test
        Get<CurrencyStateModel>()->DecreaseCurrency(GameElementData::CreateCurrency("hard", 50));
    }
    bool retried = false;
    for (int kill = 0; kill <= commits; ++kill) {
        SCOPED_TRACE("killed after commit " + std::to_string(kill));
        StartWithoutRestore();
        const int before = Hard();
        StartKilledAfter(kill);
        Buy("gems_pack");
        ReadRetryRecordsFromFile();
        const bool delivered = !Get<IAPLedgerStateModel>()->DeliveredEntries().empty();
        const bool granted = Hard() == before + 50;
        ASSERT_FALSE(delivered && granted) << "the grant and its granted mark share one commit";

        StartBillingWithoutRestore();
        auto& agent = sdk::BillingSdk::Current();
        const auto ledger = Get<IAPLedgerStateModel>();
        EXPECT_TRUE(ledger->DeliveredEntries().empty()) << "nothing delivered is left waiting";
        if (delivered) {
            EXPECT_EQ(Hard(), before + 50) << "the start grants what was delivered";
            EXPECT_TRUE(agent.Unconsumed().empty()) << "consumed once granted";
            retried = true;
        } else if (!granted) {
            // Stopped before the delivery was recorded: only the store knows it, and hands it in
            // again once billing is ready.
            EXPECT_EQ(Hard(), before + 50);
            EXPECT_TRUE(agent.Unconsumed().empty()) << "consumed once granted";
        }
        // The store's restore settles what only it knows, granting nothing twice.
        agent.SimulateRestart();
        agent.Initialise(0);
        Get<IBillingService>()->RestorePurchases();
        StepFrames(3);
        EXPECT_EQ(Hard(), before + 50);
        EXPECT_TRUE(agent.Unconsumed().empty());
        StartWithoutRestore();
        EXPECT_EQ(Hard(), before + 50) << "a further start grants nothing";
        EXPECT_TRUE(agent.Unconsumed().empty());
    }
    EXPECT_TRUE(retried) << "some stop leaves a delivered purchase that the start grants";
    ExpectLogContains("retrying the grant of delivered transaction");
}

TEST_F(PurchaseRetryTest, APurchaseWhoseGrantHitAFullDiskIsGrantedOnceAtTheNextStartWithSpace) {
    StartKilledAfter(-1);
    const int before = Hard();
    retryJournal_->set_diskFull(true);
    Buy("gems_pack");
    auto& agent = sdk::BillingSdk::Current();
    ASSERT_EQ(agent.Unconsumed().size(), 1u) << "not recorded, so not consumed";

    ReadRetryRecordsFromFile();
    EXPECT_EQ(Hard(), before) << "nothing of the purchase reached the file";
    StartBillingWithoutRestore();
    EXPECT_EQ(Hard(), before + 50) << "the store hands the unconsumed purchase in when billing is ready";
    EXPECT_TRUE(agent.Unconsumed().empty());
    ReadRetryRecordsFromFile();
    EXPECT_EQ(Hard(), before + 50) << "the grant is in the file";

    StartWithoutRestore();
    EXPECT_EQ(Hard(), before + 50) << "granted once";
}

TEST_F(PurchaseRetryTest, AnUnknownProductIsRetriedAtEachStartUntilTheConfigurationKnowsIt) {
    Row("item_config", "orphan", R"({"id":"orphan","iapConfigId":"iap_orphan"})");
    Get<IStoreManager>()->BuyItem("orphan", CurrencyType::AutoDetect);
    testdata::Exec(dbFile, "DELETE FROM item_config WHERE item_config_id = 'orphan'");
    Get<ItemConfigModel>()->Load();
    StepFrames(2);
    auto& agent = sdk::BillingSdk::Current();
    ASSERT_EQ(Get<IAPLedgerStateModel>()->DeliveredEntries().size(), 1u);

    StartWithoutRestore();
    EXPECT_EQ(Pieces("orphan"), 0);
    EXPECT_EQ(agent.Unconsumed().size(), 1u) << "still unknown: the store keeps it";
    EXPECT_EQ(Get<IAPLedgerStateModel>()->DeliveredEntries().size(), 1u);
    ExpectLogContains("retried at the next start");

    Row("item_config", "orphan", R"({"id":"orphan","iapConfigId":"iap_orphan"})");
    Get<ItemConfigModel>()->Load();
    StartWithoutRestore();
    EXPECT_EQ(Pieces("orphan"), 1);
    EXPECT_TRUE(agent.Unconsumed().empty());
    EXPECT_TRUE(Get<IAPLedgerStateModel>()->DeliveredEntries().empty());
    StartWithoutRestore();
    EXPECT_EQ(Pieces("orphan"), 1) << "granted once";
}

TEST_F(PurchaseRetryTest, ADeliveredEntryWhoseReceiptDoesNotVerifyIsNotGranted) {
    Row("item_config", "orphan", R"({"id":"orphan","iapConfigId":"iap_orphan"})");
    Get<IStoreManager>()->BuyItem("orphan", CurrencyType::AutoDetect);
    testdata::Exec(dbFile, "DELETE FROM item_config WHERE item_config_id = 'orphan'");
    Get<ItemConfigModel>()->Load();
    StepFrames(2);
    // The stored entry points its receipt at another transaction.
    auto ledger = Get<IAPLedgerStateModel>();
    ASSERT_EQ(ledger->DeliveredEntries().size(), 1u);
    const std::string transaction = ledger->DeliveredEntries()[0].transactionId;
    ledger->Forget(transaction);
    ASSERT_TRUE(ledger->RecordDelivered(transaction, "orphan_product",
                                        sdk::BillingSdk::ReceiptFor("orphan_product", "another")));
    Row("item_config", "orphan", R"({"id":"orphan","iapConfigId":"iap_orphan"})");
    Get<ItemConfigModel>()->Load();
    ReadRetryRecordsFromFile();
    auto& agent = sdk::BillingSdk::Current();
    agent.SimulateRestart();
    agent.Initialise(0);
    binder.Create<BillingReadyCommand>()->Execute();
    EXPECT_EQ(Pieces("orphan"), 0) << "the stored entry alone grants nothing";
    ExpectLogContains("has no receipt that verifies");
    // The store's own answer for the transaction, signed by the store, is what gets granted.
    StepFrames(2);
    EXPECT_EQ(Pieces("orphan"), 1);
    EXPECT_TRUE(agent.Unconsumed().empty());
}

// The store answers a purchase with "duplicate transaction": a failure without error that names a
// transaction it already handled. The ledger's retry grants it only when the ledger holds that
// transaction as delivered and not granted; otherwise the player gets nothing.
TEST_F(PurchaseRetryTest, ADuplicateTransactionGrantsOnlyWhatTheLedgerHoldsDeliveredAndNotGranted) {
    struct Case {
        const char* name;
        bool delivered;
        bool granted;
        bool grants;
    };
    const Case cases[] = {
        {"delivered, not granted", true, false, true},
        {"not in the ledger", false, false, false},
        {"granted before", true, true, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string tx = "dup-transaction-" + std::to_string(++n);
        auto ledger = Get<IAPLedgerStateModel>();
        if (c.delivered) {
            ASSERT_TRUE(ledger->RecordDelivered(tx, "gems_small", sdk::BillingSdk::ReceiptFor("gems_small", tx)));
        }
        if (c.granted) {
            ASSERT_TRUE(ledger->MarkProcessed(tx));
        }
        const int before = Hard();
        sdk::BillingSdk::Current().FailNextPurchase(sdk::BillingSdk::PurchaseFailure::DuplicateTransaction, tx);
        Buy("gems_pack");
        StepFrames(2);
        EXPECT_EQ(Hard(), before + (c.grants ? 50 : 0));
        EXPECT_EQ(ledger->IsDelivered(tx), false) << "nothing is left waiting for a grant";
        EXPECT_EQ(ledger->IsGranted(tx), c.granted || c.grants);
        // What the next start reads: the grant was saved with its mark, and is not owed again.
        ReadRetryRecordsFromFile();
        EXPECT_EQ(Hard(), before + (c.grants ? 50 : 0));
        EXPECT_EQ(Get<IAPLedgerStateModel>()->IsGranted(tx), c.granted || c.grants);
    }
}

} // namespace fw::storetest
