// What a buy stores reaches the file in one commit: a process stopped after any commit of a buy with
// currency holds the wallet and the inventory either as they were or with the price taken and
// everything bought; a pack bought with money gets its contents with the purchase's grant, however
// late, and at the next start after a stop; an upgrade switches the step in use in its buy's commit.
#include "framework/services/store/PurchaseInAppItemCommand.h"
#include "framework/services/store/tests/KilledStoreSupport.h"

#include <gtest/gtest.h>

namespace fw::storetest {
namespace {

using Code = BuyItemResultCode;

class StoreCommitTest : public KilledStoreTest {};

TEST_F(StoreCommitTest, ABuyWithCurrencyKilledAfterAnyCommitKeepsThePriceAndWhatItBoughtTogether) {
    struct Case {
        const char* name;
        bool group;   // bought as an item group
        int soft, hard; // the wallet before
        int softPaid, hardPaid;
        std::vector<const char*> bought; // one piece each
    };
    const Case cases[] = {
        {"saddle", false, 150, 0, 100, 0, {"saddle"}},
        {"starter", true, 0, 25, 0, 20, {"saddle", "bridle"}}, // the pack's price item, then its contents
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto buy = [&] { return c.group ? BuyGroup(c.name) : Buy(c.name); };
        int commits = 0;
        {
            ReadRetryRecordsFromFile();
            SetWallet(c.soft, c.hard);
            StartKilledAfter(-1);
            ASSERT_EQ(buy()->resultCode, Code::Success);
            commits = retryJournal_->commits();
        }
        EXPECT_EQ(commits, 1) << "one commit for the price and everything bought";
        for (int kill = 0; kill <= commits; ++kill) {
            SCOPED_TRACE("killed after commit " + std::to_string(kill));
            ReadRetryRecordsFromFile();
            SetWallet(c.soft, c.hard);
            std::vector<int> before;
            for (const char* item : c.bought) {
                before.push_back(Pieces(item));
            }
            StartKilledAfter(kill);
            buy();
            ReadRetryRecordsFromFile(); // what the next start reads
            const bool paid = Soft() == c.soft - c.softPaid && Hard() == c.hard - c.hardPaid;
            EXPECT_TRUE(paid || (Soft() == c.soft && Hard() == c.hard)) << "the whole price or none";
            for (size_t i = 0; i < c.bought.size(); ++i) {
                EXPECT_EQ(Pieces(c.bought[i]), before[i] + (paid ? 1 : 0)) << c.bought[i];
            }
            EXPECT_EQ(paid, kill == commits);
            EXPECT_EQ(Pieces("pack_price"), 0);
        }
    }
}

// An upgrade's price, its step and the switch of the step in use are one commit: a stop after any
// commit leaves either the old step in use and the price unpaid, or the new step in use and paid;
// never both steps bought for one tap, nor none in use.
TEST_F(StoreCommitTest, AnUpgradeKilledAfterAnyCommitKeepsThePriceTheStepAndTheOneInUseTogether) {
    auto inUse = [this] {
        std::vector<std::string> ids;
        for (const ItemData& item : Get<InventoryStateModel>()->GetItemsInUse()) {
            ids.push_back(item.itemConfigId);
        }
        return ids;
    };
    int commits = 0;
    {
        ReadRetryRecordsFromFile();
        SetWallet(200, 0);
        ASSERT_EQ(BuyGroup("stalls")->resultCode, Code::Success); // the first step, in use
        StartKilledAfter(-1);
        ASSERT_EQ(BuyGroup("stalls")->resultCode, Code::Success);
        commits = retryJournal_->commits();
        ReadRetryRecordsFromFile();
        EXPECT_EQ(inUse(), std::vector<std::string>{"stall_2"});
    }
    EXPECT_EQ(commits, 1) << "one commit for the price, the step and the switch";
    for (int kill = 0; kill <= commits; ++kill) {
        SCOPED_TRACE("killed after commit " + std::to_string(kill));
        testdata::Exec(dbFile,
                       "UPDATE state SET state_data = '{\"items\":[]}' WHERE state_id = 'inventoryState'");
        ReadRetryRecordsFromFile();
        SetWallet(200, 0);
        ASSERT_EQ(BuyGroup("stalls")->resultCode, Code::Success);
        StartKilledAfter(kill);
        BuyGroup("stalls");
        ReadRetryRecordsFromFile(); // what the next start reads
        const bool bought = Pieces("stall_2") == 1;
        EXPECT_EQ(bought, kill == commits);
        EXPECT_EQ(Soft(), bought ? 200 - 50 - 80 : 200 - 50) << "the step's price with the step";
        EXPECT_EQ(inUse(), std::vector<std::string>{bought ? "stall_2" : "stall_1"});
        // The next tap buys the step after the one in use.
        BuyGroup("stalls");
        ReadRetryRecordsFromFile();
        EXPECT_EQ(Pieces("stall_2"), 1) << "never bought twice";
    }
}

// A step bought with money is put in use by the grant's own commit: killed after any commit, or
// granted only at the next start's restore, the owned step is the one in use and the next tap
// never sells it again.
TEST_F(StoreCommitTest, AnUpgradeBoughtWithMoneyKilledAfterAnyCommitIsInUseOnceOwnedAndNeverSoldTwice) {
    auto inUse = [this] {
        std::vector<std::string> ids;
        for (const ItemData& item : Get<InventoryStateModel>()->GetItemsInUse()) {
            ids.push_back(item.itemConfigId);
        }
        return ids;
    };
    int commits = 0;
    {
        ReadRetryRecordsFromFile();
        SetWallet(100, 0);
        ASSERT_EQ(BuyGroup("paddocks")->resultCode, Code::Success); // the first step, in use
        StartKilledAfter(-1);
        ASSERT_EQ(BuyGroup("paddocks")->resultCode, Code::Success);
        commits = retryJournal_->commits();
        ReadRetryRecordsFromFile();
        EXPECT_EQ(inUse(), std::vector<std::string>{"paddock_2"});
    }
    for (int kill = 0; kill <= commits; ++kill) {
        SCOPED_TRACE("killed after commit " + std::to_string(kill));
        testdata::Exec(dbFile,
                       "UPDATE state SET state_data = '{\"items\":[]}' WHERE state_id = 'inventoryState'");
        StartWithoutRestore();
        SetWallet(100, 0);
        ASSERT_EQ(BuyGroup("paddocks")->resultCode, Code::Success);
        StartKilledAfter(kill);
        BuyGroup("paddocks");
        ReadRetryRecordsFromFile(); // what the next start reads
        EXPECT_EQ(inUse(), std::vector<std::string>{Pieces("paddock_2") == 1 ? "paddock_2" : "paddock_1"});
        // The next start: whatever was paid is granted and put in use (by the store's restore when
        // the stop came before its answer was recorded).
        StartBillingWithoutRestore();
        auto& agent = sdk::BillingSdk::Current();
        const bool paid = Pieces("paddock_2") == 1 || !agent.Unconsumed().empty();
        if (!agent.Unconsumed().empty()) {
            agent.SimulateRestart();
            agent.Initialise(0);
            Get<IBillingService>()->RestorePurchases();
            StepFrames(3);
        }
        ReadRetryRecordsFromFile();
        EXPECT_TRUE(agent.Unconsumed().empty());
        EXPECT_EQ(Pieces("paddock_2"), paid ? 1 : 0) << "granted once paid";
        EXPECT_EQ(inUse(), std::vector<std::string>{paid ? "paddock_2" : "paddock_1"});
        if (paid) {
            StartBillingWithoutRestore();
            EXPECT_EQ(BuyGroup("paddocks")->resultCode, Code::Error) << "the last step is in use: not sold again";
            EXPECT_EQ(Pieces("paddock_2"), 1);
        }
    }
}

TEST_F(StoreCommitTest, APackBoughtWithMoneyKilledAfterAnyCommitGetsItsContentsOnceAtTheNextStart) {
    int commits = 0;
    {
        StartKilledAfter(-1);
        ASSERT_EQ(BuyGroup("bundle")->resultCode, Code::Success);
        commits = retryJournal_->commits();
        EXPECT_EQ(Pieces("saddle"), 1);
        EXPECT_EQ(Pieces("bridle"), 1);
    }
    for (int kill = 0; kill <= commits; ++kill) {
        SCOPED_TRACE("killed after commit " + std::to_string(kill));
        StartWithoutRestore();
        const int saddles = Pieces("saddle");
        const int bridles = Pieces("bridle");
        StartKilledAfter(kill);
        BuyGroup("bundle");
        ReadRetryRecordsFromFile();
        const bool granted = Pieces("saddle") == saddles + 1;
        EXPECT_EQ(Pieces("bridle"), bridles + (granted ? 1 : 0)) << "the contents come together";

        StartBillingWithoutRestore();
        auto& agent = sdk::BillingSdk::Current();
        if (agent.Unconsumed().empty()) {
            EXPECT_EQ(Pieces("saddle"), saddles + 1) << "consumed only once granted";
            EXPECT_EQ(Pieces("bridle"), bridles + 1);
        } else {
            // Stopped before the store's answer was recorded: the store keeps it for its restore.
            agent.SimulateRestart();
            agent.Initialise(0);
            Get<IBillingService>()->RestorePurchases();
            StepFrames(3);
        }
        StartWithoutRestore();
        EXPECT_EQ(Pieces("saddle"), saddles + 1) << "the pack's contents, once";
        EXPECT_EQ(Pieces("bridle"), bridles + 1);
        EXPECT_TRUE(agent.Unconsumed().empty());
    }
}

TEST_F(StoreCommitTest, APackWhoseMoneyAnswerComesAfterTheTimeOutStillGetsItsContents) {
    sdk::BillingSdk::Current().SetNextOutcome(sdk::BillingSdk::Outcome::Late);
    auto result = std::make_shared<std::optional<BuyItemResult>>();
    Get<IStoreManager>()->BuyItemGroup("bundle").Then([result](const BuyItemResult& r) { *result = r; });
    StepSeconds(static_cast<float>(PurchaseInAppItemCommand::PurchaseTimeoutSeconds) + 5.0f, 1.0f);
    ASSERT_TRUE(result->has_value());
    EXPECT_EQ((*result)->resultCode, Code::InAppPurchaseFailed);
    EXPECT_EQ(Pieces("saddle"), 0);

    ASSERT_TRUE(sdk::BillingSdk::Current().DeliverLate());
    StepFrames(2);
    ReadRetryRecordsFromFile();
    EXPECT_EQ(Pieces("saddle"), 1);
    EXPECT_EQ(Pieces("bridle"), 1);
    EXPECT_TRUE(sdk::BillingSdk::Current().Unconsumed().empty());
}

// An answer without a transaction id takes the press it answers in its grant's commit: after a stop at
// any commit, the stored ledger holds the press exactly when the stored wallet lacks the gems; a grant a
// listener refuses leaves both as they were, in memory and on file.
TEST_F(StoreCommitTest, AnAnswerWithoutATransactionTakesItsPressInTheGrantsCommit) {
    struct Run {
        int pressCommits = 0;
        int commits = 0;
        std::string product;
    };
    // Presses the gem row (the store holds its answer) and answers it without a transaction id.
    const auto pressAndAnswer = [this](Run& run) {
        sdk::BillingSdk::Current().SetNextOutcome(sdk::BillingSdk::Outcome::NoAnswer);
        Get<IStoreManager>()->BuyItem("gems_pack", CurrencyType::AutoDetect);
        StepFrames(1);
        run.product = Get<IAPLedgerStateModel>()->InProgressProductId();
        run.pressCommits = retryJournal_->commits();
        PurchaseIAPResult answer;
        answer.purchasedItem.id = run.product;
        answer.result = PurchaseIAPResultCode::Success;
        // The bridge's answer as it reports one without a transaction; its purchase ends with it.
        Get<PurchasedIAPSignal>()->Dispatch(answer);
        Get<IBillingService>()->AbandonPurchase();
        StepFrames(1);
        run.commits = retryJournal_->commits();
    };
    Run counted;
    {
        StartKilledAfter(-1);
        const int hard = Hard();
        pressAndAnswer(counted);
        ASSERT_FALSE(counted.product.empty());
        ASSERT_EQ(Hard(), hard + 50);
        ASSERT_EQ(Get<IAPLedgerStateModel>()->PendingCount(counted.product), 0u);
    }
    for (int kill = 0; kill <= counted.commits; ++kill) {
        SCOPED_TRACE("killed after commit " + std::to_string(kill));
        StartWithoutRestore();
        const int hard = Hard();
        const size_t pending = Get<IAPLedgerStateModel>()->PendingCount(counted.product);
        StartKilledAfter(kill);
        Run run;
        pressAndAnswer(run);
        ReadRetryRecordsFromFile();
        const bool granted = Hard() == hard + 50;
        EXPECT_TRUE(granted || Hard() == hard) << "the gems come whole or not at all";
        const size_t pressStored = kill < counted.pressCommits ? 0 : 1;
        EXPECT_EQ(Get<IAPLedgerStateModel>()->PendingCount(counted.product) + (granted ? 1 : 0),
                  pending + pressStored)
            << "the press is taken exactly when its gems are stored";
    }

    StartWithoutRestore();
    const int hard = Hard();
    const size_t pending = Get<IAPLedgerStateModel>()->PendingCount(counted.product);
    StartKilledAfter(-1);
    const auto refusal = Get<IAPPurchaseDoneSignal>()->AddListener([this](const PurchaseIAPResult& r) {
        if (r.result == PurchaseIAPResultCode::Success) {
            Get<IAPLedgerStateModel>()->RefuseGrant("a listener cannot grant it");
        }
    });
    Run refused;
    pressAndAnswer(refused);
    Get<IAPPurchaseDoneSignal>()->RemoveListener(refusal);
    EXPECT_EQ(Hard(), hard);
    EXPECT_EQ(Get<IAPLedgerStateModel>()->PendingCount(counted.product), pending + 1) << "the press waits on";
    ReadRetryRecordsFromFile();
    EXPECT_EQ(Hard(), hard);
    EXPECT_EQ(Get<IAPLedgerStateModel>()->PendingCount(counted.product), pending + 1);
}

} // namespace
} // namespace fw::storetest
