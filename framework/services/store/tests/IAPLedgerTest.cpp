// The purchase ledger under kills and redeliveries: a transaction is granted exactly once whatever
// commit the process stopped after, an altered receipt grants and consumes nothing, a product the
// configuration does not know stays delivered and unconsumed until a later start knows it, and a
// purchase keeps the discount it started with across a restart, each started purchase its own, and
// owned non-consumables stay granted however many purchases follow.
#include "framework/services/platform/PlatformBridges.h"
#include "framework/services/store/BillingReadyCommand.h"
#include "framework/services/store/tests/StoreTestSupport.h"
#include "platform/LMKBilling.h"
#include "runtime/engine/app/Application.h"
#include "testing/money/MoneyJournalDB.h"

#include "runtime/base/ProvidedStandIn.h"
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace fw::storetest {
namespace {

using Outcome = sdk::BillingSdk::Outcome;

class IAPLedgerTest : public StoreTest {
protected:
    void TearDown() override {
        sdk::BillingSdk::Current().set_ProcessAlive(nullptr);
        UseDatabase(db.get());
        journal_.reset();
        StoreTest::TearDown();
    }
    void UseDatabase(IGameDB* target) {
        binder.Unbind<IGameDB>();
        binder.Bind<IGameDB>().ToValue(inject::NonOwning<IGameDB>(target));
    }
    // A process that dies after `commits` commits: later writes and store calls are lost.
    void StartKilledAfter(int commits) {
        journal_ = std::make_unique<moneytest::MoneyJournalDB>(*db);
        journal_->set_killAfterSaves(commits);
        UseDatabase(journal_.get());
        moneytest::MoneyJournalDB* journal = journal_.get();
        sdk::BillingSdk::Current().set_ProcessAlive([journal] { return !journal->killed(); });
        RebindRecords();
    }
    // The next start: the player's records read from the file, billing started again, and the
    // store's transactions restored as the store control does after a successful start.
    void Restart() {
        auto& agent = sdk::BillingSdk::Current();
        agent.set_ProcessAlive(nullptr);
        UseDatabase(db.get());
        RebindRecords();
        agent.SimulateRestart();
        agent.Initialise(0);
        Get<IBillingService>()->RestorePurchases();
        StepFrames(3);
    }
    // The player's records as a new process reads them, through the database bound now.
    void RebindRecords() {
        for (auto rebind : {+[](inject::InjectionBinder& b) {
                                b.Unbind<CurrencyStateModel>();
                                b.Bind<CurrencyStateModel>().ToSingleton();
                            },
                            +[](inject::InjectionBinder& b) {
                                b.Unbind<InventoryStateModel>();
                                b.Bind<InventoryStateModel>().ToSingleton();
                            },
                            +[](inject::InjectionBinder& b) {
                                b.Unbind<IAPLedgerStateModel>();
                                b.Bind<IAPLedgerStateModel>().ToSingleton();
                            },
                            +[](inject::InjectionBinder& b) {
                                b.Unbind<SettingsStateModel>();
                                b.Bind<SettingsStateModel>().ToSingleton();
                            }}) {
            rebind(binder);
        }
    }
    std::unique_ptr<moneytest::MoneyJournalDB> journal_;
};

TEST_F(IAPLedgerTest, APurchaseKilledAfterAnyCommitIsGrantedExactlyOnceAtTheNextStart) {
    // How many commits one purchase makes, uninterrupted.
    int commits = 0;
    {
        StartKilledAfter(-1);
        ASSERT_TRUE(Buy("gems_pack").has_value());
        commits = journal_->commits();
        EXPECT_EQ(Hard(), 50);
        EXPECT_TRUE(sdk::BillingSdk::Current().Unconsumed().empty()) << "consumed once granted";
        const hftest::CaughtLooseCommits arranging; // the measuring run's gems taken back by the test
        Get<CurrencyStateModel>()->DecreaseCurrency(GameElementData::CreateCurrency("hard", 50));
    }
    ASSERT_GE(commits, 3) << "the started purchase, its delivery and its grant";
    for (int kill = 0; kill <= commits; ++kill) {
        SCOPED_TRACE("killed after commit " + std::to_string(kill));
        Restart();
        const int before = Hard();
        StartKilledAfter(kill);
        Buy("gems_pack");
        Restart();
        EXPECT_EQ(Hard(), before + 50) << "granted once: neither lost nor twice";
        EXPECT_TRUE(sdk::BillingSdk::Current().Unconsumed().empty());
        const auto ledger = Get<IAPLedgerStateModel>();
        EXPECT_TRUE(ledger->DeliveredEntries().empty());
        Restart();
        EXPECT_EQ(Hard(), before + 50) << "a further start grants nothing";
    }
}

TEST_F(IAPLedgerTest, RedeliveredPurchasesGrantOnceAndAreConsumedOnlyAfterTheGrant) {
    auto& agent = sdk::BillingSdk::Current();
    struct Case {
        const char* name;
        std::function<void()> script;
        std::function<void()> afterBuy;
    };
    const std::vector<Case> cases = {
        {"duplicate delivery", [&] { agent.SetNextOutcome(Outcome::Duplicate); }, [] {}},
        {"pending, done after a restart", [&] { agent.SetNextOutcome(Outcome::Late); },
         [&] {
             EXPECT_EQ(agent.HeldLate(), 1u);
             Restart();
             EXPECT_EQ(agent.HeldLate(), 1u) << "the store keeps it over the restart";
             agent.DeliverLate();
             StepFrames(2);
         }},
        {"restore replaying it", [] {},
         [&] {
             const auto& granted = Get<IAPLedgerStateModel>()->GetState().transactionIds;
             ASSERT_FALSE(granted.empty()) << "the earlier purchases were granted";
             agent.DeliverUnsolicited("gems_small", granted.back());
             Restart();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = Hard();
        c.script();
        auto result = std::make_shared<std::optional<BuyItemResult>>();
        Get<IStoreManager>()->BuyItem("gems_pack", CurrencyType::AutoDetect).Then([result](const BuyItemResult& r) {
            *result = r;
        });
        StepFrames(2);
        c.afterBuy();
        StepFrames(2);
        EXPECT_EQ(Hard(), before + 50);
        EXPECT_TRUE(agent.Unconsumed().empty());
        agent.set_DefaultOutcome(Outcome::Success);
        // Ends any purchase still waiting (the late one's buyer went with the restart).
        Get<IBillingService>()->AbandonPurchase();
    }
}

TEST_F(IAPLedgerTest, AnAlteredReceiptGrantsNothingAndStaysUnconsumed) {
    auto& agent = sdk::BillingSdk::Current();
    agent.set_TamperNextReceipt(true);
    auto result = Buy("gems_pack");
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->resultCode, BuyItemResultCode::InAppPurchaseFailed);
    EXPECT_EQ(Hard(), 0);
    ExpectLogContains("its receipt does not verify");
    ASSERT_EQ(agent.Unconsumed().size(), 1u) << "a refused purchase is not consumed";
    EXPECT_TRUE(Get<IAPLedgerStateModel>()->DeliveredEntries().empty());
    EXPECT_THAT(agent.Calls(), ::testing::Not(::testing::Contains("ConsumePurchase(gems_small)")));

    // A receipt that does not belong to the product is refused the same way.
    fw::InAppPurchasableItem forged;
    forged.id = "gems_small";
    forged.transactionId = "GPA.99";
    forged.receipt = sdk::BillingSdk::ReceiptFor("noads", "GPA.99");
    EXPECT_FALSE(platform::LMKBilling::VerifyReceipt(forged));
    forged.receipt = sdk::BillingSdk::ReceiptFor("gems_small", "GPA.99");
    EXPECT_TRUE(platform::LMKBilling::VerifyReceipt(forged));
}

TEST_F(IAPLedgerTest, AProductNoConfigurationKnowsStaysDeliveredAndIsGrantedOnceALaterStartKnowsIt) {
    Row("item_config", "orphan", R"({"id":"orphan","iapConfigId":"iap_orphan"})");
    auto result = std::make_shared<std::optional<BuyItemResult>>();
    Get<IStoreManager>()->BuyItem("orphan", CurrencyType::AutoDetect).Then([result](const BuyItemResult& r) {
        *result = r;
    });
    testdata::Exec(dbFile, "DELETE FROM item_config WHERE item_config_id = 'orphan'");
    Get<ItemConfigModel>()->Load();
    StepFrames(2);
    ASSERT_TRUE(result->has_value());
    EXPECT_EQ((*result)->resultCode, BuyItemResultCode::InAppPurchaseFailed);
    auto& agent = sdk::BillingSdk::Current();
    ASSERT_EQ(agent.Unconsumed().size(), 1u) << "paid for and not granted: the store keeps it";
    ASSERT_EQ(Get<IAPLedgerStateModel>()->DeliveredEntries().size(), 1u);
    ExpectLogContains("kept delivered, unconsumed");

    Restart();
    EXPECT_EQ(agent.Unconsumed().size(), 1u) << "still unknown at this start";
    EXPECT_EQ(Pieces("orphan"), 0);

    Row("item_config", "orphan", R"({"id":"orphan","iapConfigId":"iap_orphan"})");
    Get<ItemConfigModel>()->Load();
    Restart();
    EXPECT_EQ(Pieces("orphan"), 1);
    EXPECT_TRUE(agent.Unconsumed().empty());
    EXPECT_TRUE(Get<IAPLedgerStateModel>()->DeliveredEntries().empty());
    Restart();
    EXPECT_EQ(Pieces("orphan"), 1);
}

TEST_F(IAPLedgerTest, WithoutTheStoresBridgeAPurchaseIsGrantedOnceAndConsumedOnlyOnceTheBridgeIsBack) {
    Row("item_config", "orphan", R"({"id":"orphan","iapConfigId":"iap_orphan"})");
    Get<IStoreManager>()->BuyItem("orphan", CurrencyType::AutoDetect);
    testdata::Exec(dbFile, "DELETE FROM item_config WHERE item_config_id = 'orphan'");
    Get<ItemConfigModel>()->Load();
    StepFrames(2);
    auto& agent = sdk::BillingSdk::Current();
    ASSERT_EQ(Get<IAPLedgerStateModel>()->DeliveredEntries().size(), 1u);
    Row("item_config", "orphan", R"({"id":"orphan","iapConfigId":"iap_orphan"})");
    Get<ItemConfigModel>()->Load();
    {
        // The store's bridge is away for this start, and back whatever the checks say.
        const base::ProvidedStandIn<IBillingBridge> away(nullptr);
        Restart();
        EXPECT_EQ(Pieces("orphan"), 1) << "the store's own redelivery grants it";
        EXPECT_EQ(agent.Unconsumed().size(), 1u) << "the store is not told without its bridge";
        ExpectLogContains("no billing bridge; the store is not told of the grant");
    }
    Restart();
    EXPECT_EQ(Pieces("orphan"), 1) << "granted once";
    EXPECT_TRUE(agent.Unconsumed().empty());
    EXPECT_TRUE(Get<IAPLedgerStateModel>()->DeliveredEntries().empty());
}

TEST_F(IAPLedgerTest, AnOldLedgerOfIdsOnlyReadsAsGrantedAndAPurchaseKeepsItsStartingDiscount) {
    testdata::Exec(dbFile, R"(INSERT OR REPLACE INTO state (state_id, state_data, state_sync) )"
                           R"(VALUES ('iapLedgerState', '{"transactionIds":["GPA.7"]}', 0))");
    Restart();
    EXPECT_TRUE(Get<IAPLedgerStateModel>()->IsGranted("GPA.7"));
    sdk::BillingSdk::Current().DeliverUnsolicited("gems_small", "GPA.7");
    StepFrames(2);
    EXPECT_EQ(Hard(), 0) << "granted by the old ledger";

    auto ledger = Get<IAPLedgerStateModel>();
    ledger->set_DiscountSource([](const std::string& product) { return product == "gems_small" ? 0.2 : 0.0; });
    ledger->BeginPurchase("gems_small");
    Restart();
    ledger = Get<IAPLedgerStateModel>();
    EXPECT_TRUE(ledger->IsGranted("GPA.7"));
    ASSERT_TRUE(ledger->OldestPending("gems_small").has_value());
    ASSERT_TRUE(ledger->RecordDelivered("GPA.8", "gems_small"));
    EXPECT_DOUBLE_EQ(ledger->DiscountOf("GPA.8"), 0.2);
    EXPECT_FALSE(ledger->OldestPending("gems_small").has_value());
    EXPECT_DOUBLE_EQ(ledger->DiscountOf("GPA.9"), 0.0) << "a purchase without a start has none";
}

// Every started purchase keeps its own discount: a delivery takes the oldest of its product, a
// cancel or a failure the store reports drops the newest, a time-out drops none.
TEST_F(IAPLedgerTest, EachStartedPurchaseKeepsItsOwnDiscountUntilItsOwnOutcome) {
    auto& agent = sdk::BillingSdk::Current();
    double discount = 0;
    auto source = [&discount](const std::string&) { return discount; };
    Get<IAPLedgerStateModel>()->set_DiscountSource(source);
    std::vector<double> found; // the discount each grant found, in grant order
    const auto hook = Get<IAPPurchaseDoneSignal>()->AddListener([&](const fw::PurchaseIAPResult& r) {
        if (r.result == fw::PurchaseIAPResultCode::Success) {
            found.push_back(Get<IAPLedgerStateModel>()->DiscountOf(r.purchasedItem.transactionId));
        }
    });
    auto start = [&](double d) {
        discount = d;
        Get<IAPLedgerStateModel>()->BeginPurchase("gems_small");
        Get<IBillingService>()->PurchaseItem("gems_small");
        StepFrames(2);
    };
    agent.SetNextOutcome(Outcome::Late);
    start(0.2);
    agent.SetNextOutcome(Outcome::Late);
    start(0.0);
    agent.SetNextOutcome(Outcome::Cancel);
    start(0.1);
    agent.FailNextPurchase(sdk::BillingSdk::PurchaseFailure::PaymentDeclined);
    start(0.3);
    EXPECT_EQ(Get<IAPLedgerStateModel>()->PendingCount("gems_small"), 2u) << "the two the store holds";

    Restart();
    EXPECT_EQ(Get<IAPLedgerStateModel>()->PendingCount("gems_small"), 2u) << "kept across a restart";
    ASSERT_TRUE(agent.DeliverLate());
    StepFrames(2);
    EXPECT_EQ(found, (std::vector<double>{0.2, 0.0}));
    EXPECT_EQ(Get<IAPLedgerStateModel>()->PendingCount("gems_small"), 0u);

    // The store's answer comes after the purchase was given up: it still finds its discount.
    Get<IAPLedgerStateModel>()->set_DiscountSource(source);
    discount = 0.25;
    agent.SetNextOutcome(Outcome::Late);
    auto result = std::make_shared<std::optional<BuyItemResult>>();
    Get<IStoreManager>()->BuyItem("gems_pack", CurrencyType::AutoDetect).Then([result](const BuyItemResult& r) {
        *result = r;
    });
    StepSeconds(static_cast<float>(PurchaseInAppItemCommand::PurchaseTimeoutSeconds) + 5.0f, 1.0f);
    ASSERT_TRUE(result->has_value());
    EXPECT_EQ((*result)->resultCode, BuyItemResultCode::InAppPurchaseFailed);
    EXPECT_EQ(Get<IAPLedgerStateModel>()->PendingCount("gems_small"), 1u) << "a time-out ends none";
    discount = 0.0;
    ASSERT_TRUE(agent.DeliverLate());
    StepFrames(2);
    EXPECT_EQ(found, (std::vector<double>{0.2, 0.0, 0.25}));
    Get<IAPPurchaseDoneSignal>()->RemoveListener(hook);
    Restart();
    EXPECT_EQ(Hard(), 150) << "three paid purchases, each granted once";
}

// A press the store never answered is dropped once the next start's restore has handed in what the
// store keeps; a press of the new run stays.
TEST_F(IAPLedgerTest, TheStartsRestoreDropsThePressesOfEarlierRunsThatNothingHandedInTook) {
    auto& agent = sdk::BillingSdk::Current();
    Get<IAPLedgerStateModel>()->set_DiscountSource([](const std::string&) { return 0.2; });
    agent.SetNextOutcome(Outcome::NoAnswer);
    Buy("gems_pack");
    Get<IBillingService>()->AbandonPurchase();
    ASSERT_EQ(Get<IAPLedgerStateModel>()->PendingCount("gems_small"), 1u);

    const engine::RuntimePlatform platform = engine::Application::platform();
    engine::Application::set_platform(engine::RuntimePlatform::Android); // the start restores there
    RebindRecords();
    agent.SimulateRestart();
    agent.Initialise(0);
    binder.Create<BillingReadyCommand>()->Execute();
    Get<IAPLedgerStateModel>()->BeginPurchase("gems_small"); // pressed before the restore answers
    StepFrames(3);
    engine::Application::set_platform(platform);
    EXPECT_EQ(Get<IAPLedgerStateModel>()->PendingCount("gems_small"), 1u) << "this run's press stays";
    RebindRecords();
    EXPECT_EQ(Get<IAPLedgerStateModel>()->PendingCount("gems_small"), 1u) << "as stored";
    EXPECT_DOUBLE_EQ(Get<IAPLedgerStateModel>()->OldestPending("gems_small")->discount, 0.0)
        << "the new press, not the dropped one of 0.2";
}

// A deferred purchase of a press that kept its package (a backend pack) is delivered after the next
// start's restore: its entry outlives the restore, so the delivery still carries the package.
TEST_F(IAPLedgerTest, TheStartsRestoreKeepsAnEarlierRunsPressThatHoldsItsPackage) {
    auto& agent = sdk::BillingSdk::Current();
    Get<IAPLedgerStateModel>()->set_PackageSource([](const std::string&) { return std::string("pack-7"); });
    agent.SetNextOutcome(Outcome::Late);
    Buy("gems_pack");
    Get<IBillingService>()->AbandonPurchase();

    const engine::RuntimePlatform platform = engine::Application::platform();
    engine::Application::set_platform(engine::RuntimePlatform::Android); // the start restores there
    RebindRecords();
    agent.SimulateRestart();
    agent.Initialise(0);
    binder.Create<BillingReadyCommand>()->Execute();
    StepFrames(3);
    engine::Application::set_platform(platform);
    EXPECT_EQ(Get<IAPLedgerStateModel>()->PendingCount("gems_small"), 1u) << "kept with its package";

    std::vector<std::string> packages;
    const auto hook = Get<IAPPurchaseDoneSignal>()->AddListener([&](const fw::PurchaseIAPResult& r) {
        if (const IAPDeliveredEntry* entry = Get<IAPLedgerStateModel>()->Delivered(r.purchasedItem.transactionId)) {
            packages.push_back(entry->package);
        }
    });
    ASSERT_TRUE(agent.DeliverLate());
    StepFrames(2);
    Get<IAPPurchaseDoneSignal>()->RemoveListener(hook);
    EXPECT_EQ(packages, std::vector<std::string>{"pack-7"});
    EXPECT_EQ(Get<IAPLedgerStateModel>()->PendingCount("gems_small"), 0u);
}

// A delivery of no purchase in progress takes a press of this run before an unanswered press of an
// earlier run (whose start had no restore): it grants with the discount its own press offered.
TEST_F(IAPLedgerTest, ALateDeliveryTakesThisRunsPressBeforeAnEarlierRunsUnansweredOne) {
    auto& agent = sdk::BillingSdk::Current();
    double discount = 0.5;
    Get<IAPLedgerStateModel>()->set_DiscountSource([&discount](const std::string&) { return discount; });
    agent.SetNextOutcome(Outcome::NoAnswer);
    Buy("gems_pack");
    Get<IBillingService>()->AbandonPurchase();

    // The next run, whose start restore never ran.
    RebindRecords();
    agent.SimulateRestart();
    agent.Initialise(0);
    Get<IAPLedgerStateModel>()->set_DiscountSource([&discount](const std::string&) { return discount; });
    discount = 0.0;
    agent.SetNextOutcome(Outcome::Late);
    Buy("gems_pack");
    Get<IBillingService>()->AbandonPurchase();
    ASSERT_EQ(Get<IAPLedgerStateModel>()->PendingCount("gems_small"), 2u);

    std::vector<double> found;
    const auto hook = Get<IAPPurchaseDoneSignal>()->AddListener([&](const fw::PurchaseIAPResult& r) {
        if (r.result == fw::PurchaseIAPResultCode::Success) {
            found.push_back(Get<IAPLedgerStateModel>()->DiscountOf(r.purchasedItem.transactionId));
        }
    });
    ASSERT_TRUE(agent.DeliverLate());
    StepFrames(2);
    Get<IAPPurchaseDoneSignal>()->RemoveListener(hook);
    EXPECT_EQ(found, std::vector<double>{0.0}) << "its own press's discount, not the earlier run's";
}

// What a grant shows and sends runs once its commit held: not for a grant a full disk undid, once
// for the grant a later start made.
TEST_F(IAPLedgerTest, WhatAGrantShowsRunsOnlyOnceItsCommitHeld) {
    int shown = 0;
    bool diskFull = true;
    const int hard = Hard();
    journal_ = std::make_unique<moneytest::MoneyJournalDB>(*db);
    UseDatabase(journal_.get());
    RebindRecords();
    const auto hook = Get<IAPPurchaseDoneSignal>()->AddListener([&](const fw::PurchaseIAPResult& r) {
        if (r.result == fw::PurchaseIAPResultCode::Success) {
            if (journal_) {
                journal_->set_diskFull(diskFull);
            }
            Get<IAPLedgerStateModel>()->AfterGrant([&shown] { ++shown; });
        }
    });
    Buy("gems_pack");
    journal_->set_diskFull(false);
    EXPECT_EQ(shown, 0) << "nothing shown for a grant that was undone";
    EXPECT_EQ(Hard(), hard);

    diskFull = false;
    Restart(); // its restore grants the purchase
    Get<IAPPurchaseDoneSignal>()->RemoveListener(hook);
    EXPECT_EQ(Hard(), hard + 50);
    EXPECT_EQ(shown, 1) << "shown once, with the grant that held";
}

// The store replays owned non-consumables at every restore: their granted ids outlive the cap.
TEST_F(IAPLedgerTest, OwnedNonConsumablesStayGrantedBeyondTheCapAndARestoreGrantsThemNoMore) {
    ASSERT_EQ(Buy("NoAds")->resultCode, BuyItemResultCode::Success);
    ASSERT_EQ(Pieces("NoAds"), 1);
    // A thousand consumed purchases since, as an old player's ledger holds them.
    auto stored = nlohmann::json::parse(Stored("iapLedgerState"));
    for (std::size_t i = 0; i < IAPLedgerStateModel::MaxTransactions; ++i) {
        stored["transactionIds"].push_back("GPA.old." + std::to_string(i));
    }
    testdata::Exec(dbFile, "UPDATE state SET state_data = '" + stored.dump() + "' WHERE state_id = 'iapLedgerState'");
    Restart();
    ASSERT_EQ(Pieces("NoAds"), 1);
    ASSERT_EQ(Buy("gems_pack")->resultCode, BuyItemResultCode::Success);
    EXPECT_FALSE(Get<IAPLedgerStateModel>()->IsGranted("GPA.old.0")) << "the oldest consumed id goes";
    Restart();
    EXPECT_EQ(Pieces("NoAds"), 1) << "the replayed no-ads purchase grants nothing again";
    EXPECT_EQ(Hard(), 50);
    EXPECT_TRUE(sdk::BillingSdk::Current().IsPurchased("noads"));
}

TEST(BillingStandInTest, RefundsUnknownProductsAndInitFailuresAnswerAsAStoreWould) {
    sdk::BillingSdk agent;
    ASSERT_TRUE(agent.LoadCatalogue(
        R"([{"id":"noads","price":"$2.99","consumable":false},{"id":"gems","price":"$0.99"}])"));
    std::vector<sdk::BillingSdk::Answer> answers;
    auto hook = agent.PurchasedEvent().SubscribeScoped(
        [&](const sdk::BillingSdk::Answer& a) { answers.push_back(a); });
    std::vector<int> inits;
    auto initHook = agent.InitEvent().SubscribeScoped([&](int e) { inits.push_back(e); });

    agent.Initialise(sdk::BillingSdk::InitUnavailable);
    EXPECT_FALSE(agent.IsInitialised());
    agent.Initialise(sdk::BillingSdk::InitReady);
    EXPECT_TRUE(agent.IsInitialised());
    EXPECT_THAT(inits, ::testing::ElementsAre(3, 0));

    agent.PurchaseItem("unknown");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].result, 2);
    EXPECT_EQ(answers[0].error, 3) << "the item is unavailable";
    EXPECT_TRUE(agent.Unconsumed().empty());

    agent.PurchaseItem("noads");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].receipt, sdk::BillingSdk::ReceiptFor("noads", answers[1].transactionId));
    EXPECT_TRUE(agent.IsPurchased("noads"));
    EXPECT_TRUE(agent.ConsumePurchase("noads", answers[1].transactionId)) << "acknowledged";
    agent.RestorePurchases();
    ASSERT_EQ(answers.size(), 3u) << "a restore replays the owned non-consumable";
    EXPECT_EQ(answers[2].transactionId, answers[1].transactionId);

    EXPECT_TRUE(agent.Refund("noads"));
    EXPECT_FALSE(agent.IsPurchased("noads"));
    agent.RestorePurchases();
    EXPECT_EQ(answers.size(), 3u) << "a refunded purchase is not replayed";
    EXPECT_FALSE(agent.Refund("gems")) << "only what is owned can be refunded";
}

} // namespace
} // namespace fw::storetest
