// Purchases whose grant meets a fault: a broken cell of the gem table, a full disk inside the
// grant's commit, a press the store never answered before a later purchase of the same pack, and a
// backend pack answered after its event ended, across a kill after any commit. Each is granted
// exactly once: the stored record after the next start shows it.
#include "game/store/popup/tests/PurchaseGrantSupport.h"
#include "online/liveops/GameBEStoreItemData.h"
#include "runtime/json/JsonMapper.h"
#include "testing/engine/LooseCommitCheck.h"
#include "testing/money/MoneyJournalDB.h"

#include <gtest/gtest.h>

namespace purchasetest {
namespace {

using Outcome = sdk::BillingSdk::Outcome;

class PurchaseGrantFaultTest : public PurchaseGrantWorldTest {
protected:
    void SetUp() override {
        PurchaseGrantWorldTest::SetUp();
        record().set_diamond(50);
        record().SaveState();
    }
    size_t Unconsumed() { return sdk::BillingSdk::Current().Unconsumed().size(); }
};

TEST_F(PurchaseGrantFaultTest, ABrokenGemCellKeepsItsPurchaseForAMendedTableAndSellsTheOtherPacks) {
    const char* cells[] = {"9x50", "950.5", ""};
    for (const char* cell : cells) {
        SCOPED_TRACE(std::string("the second row's count \"") + cell + "\"");
        std::string broken = kGrantIAPLinked;
        broken.replace(broken.find(",2,$4.99,500"), 12, std::string(",2,$4.99,") + cell);
        game::GameAssetsControl::InitGLD("IAPLinked", broken, "");
        const int before = StoredGems();

        Buy("gems_2");
        EXPECT_EQ(StoredGems(), before) << "nothing granted for the broken row";
        EXPECT_EQ(Unconsumed(), 1u) << "paid for: kept unconsumed";
        EXPECT_EQ(ledger().DeliveredEntries().size(), 1u) << "delivered, not granted";
        ExpectLogContains("IAPLinked USD-GEMS row 2");

        Buy("gems_1");
        Buy("gems_3");
        EXPECT_EQ(StoredGems(), before + 80 + 950) << "the other rows are sold";
        EXPECT_EQ(Unconsumed(), 1u);

        game::GameAssetsControl::InitGLD("IAPLinked", kGrantIAPLinked, "");
        Restart();
        EXPECT_EQ(StoredGems(), before + 80 + 950 + 500) << "the mended table grants the kept purchase";
        EXPECT_EQ(Unconsumed(), 0u);
        Restart();
        EXPECT_EQ(StoredGems(), before + 80 + 950 + 500) << "once";
    }
}

// The disk fills inside the grant: nothing of it is stored and nothing of it stays in memory, so a
// later save cannot write the gems while the purchase is still delivered; the next start grants once.
TEST_F(PurchaseGrantFaultTest, AGrantOnAFullDiskIsNotWrittenByALaterSaveAndIsGrantedOnceLater) {
    const int before = StoredGems();
    moneytest::MoneyJournalDB journal(*db);
    Restart(&journal);
    auto fill = binder().GetInstance<fw::IAPPurchaseDoneSignal>()->AddListener(
        [&journal](const fw::PurchaseIAPResult& r) {
            if (r.result == fw::PurchaseIAPResultCode::Success) {
                journal.set_diskFull(true);
            }
        });
    Buy("gems_2");
    binder().GetInstance<fw::IAPPurchaseDoneSignal>()->RemoveListener(fill);
    journal.set_diskFull(false);
    EXPECT_EQ(record().diamond(), before) << "the record in memory is as stored";
    EXPECT_EQ(binder().GetInstance<fw::InventoryStateModel>()->GetQuantity("pack_gems_2"), 0)
        << "so is the framework's inventory";
    ASSERT_EQ(ledger().DeliveredEntries().size(), 1u) << "delivered again, not granted";
    EXPECT_EQ(Unconsumed(), 1u);

    {
        // Any later save of the records, loose on purpose.
        const hftest::CaughtLooseCommits loose;
        record().SaveState();
        binder().GetInstance<fw::InventoryStateModel>()->Save();
    }
    EXPECT_EQ(StoredGems(), before);

    Restart();
    EXPECT_EQ(StoredGems(), before + 500);
    EXPECT_EQ(Unconsumed(), 0u);
    Restart();
    EXPECT_EQ(StoredGems(), before + 500) << "granted once";
}

// A press the store never answered (the app stopped in the store's dialog) does not lend its sale's
// discount to the next purchase of the pack, in the same run or the next.
TEST_F(PurchaseGrantFaultTest, APressThatNeverGotAnAnswerLendsNoDiscountToALaterPurchase) {
    for (const bool restartBetween : {false, true}) {
        SCOPED_TRACE(restartBetween ? "killed in the store's dialog" : "no answer in this run");
        const int before = StoredGems();
        ledger().set_DiscountSource([](const std::string&) { return 0.5; });
        sdk::BillingSdk::Current().SetNextOutcome(Outcome::NoAnswer);
        Buy("gems_2");
        if (restartBetween) {
            Restart();
        }
        ledger().set_DiscountSource([](const std::string&) { return 0.0; });
        Buy("gems_2");
        EXPECT_EQ(StoredGems(), before + 500) << "the row's 500 gems, not the earlier press's 750";
        Restart();
        EXPECT_EQ(StoredGems(), before + 500);
    }
}

// The backend pack a press sells is kept with the purchase: an answer after the event ended (the
// game's in-memory backend data gone with it) grants that package, once, whatever commit of the
// grant the process was killed after.
TEST_F(PurchaseGrantFaultTest, ABackendPackAnsweredAfterItsEventEndedGrantsItsPackageOnceAcrossAKill) {
    StartGoods();
    online::GameBEStoreItemData pack;
    pack.storeID = static_cast<int>(MirraStoreID::GemsPack2);
    pack.packageData.packageId = 2;
    pack.packageData.grants.push_back({"Gem", 900, {}, {}, {}});
    const std::string kept = json::ToJson(pack);
    auto pressBackendPack = [&] {
        ledger().set_PackageSource(
            [kept](const std::string& product) { return product == "gems_2" ? kept : std::string(); });
        sdk::BillingSdk::Current().SetNextOutcome(Outcome::Late);
        Buy("gems_2");
    };
    int commits = 0;
    {
        pressBackendPack();
        moneytest::MoneyJournalDB journal(*db);
        Restart(&journal);
        ASSERT_TRUE(sdk::BillingSdk::Current().DeliverLate());
        StepFrames(2);
        commits = journal.commits();
        Restart();
    }
    ASSERT_GE(commits, 2);
    for (int kill = 0; kill <= commits; ++kill) {
        SCOPED_TRACE("killed after commit " + std::to_string(kill));
        const int before = StoredGems();
        pressBackendPack();
        moneytest::MoneyJournalDB journal(*db);
        journal.set_killAfterSaves(kill);
        Restart(&journal);
        sdk::BillingSdk::Current().set_ProcessAlive([&journal] { return !journal.killed(); });
        ASSERT_TRUE(sdk::BillingSdk::Current().DeliverLate());
        StepFrames(2);
        Restart();
        EXPECT_EQ(StoredGems(), before + 900) << "the package's gems, not the row's";
        EXPECT_EQ(Unconsumed(), 0u);
        Restart();
        EXPECT_EQ(StoredGems(), before + 900) << "once";
    }
}

// A backend pack delivered with neither the package its press kept nor a running sale cannot be
// granted: it is refused, so the purchase stays delivered and unconsumed instead of being consumed
// for nothing.
TEST_F(PurchaseGrantFaultTest, ABackendPackWithNoKeptPackageAndNoSaleIsRefusedAndStaysUnconsumed) {
    StartGoods();
    Sell(MirraStoreID::BE199Pack, "be_pack_199");
    auto& agent = sdk::BillingSdk::Current();
    ASSERT_TRUE(agent.LoadCatalogue(R"([{"id":"gems_1","price":"$0.99"},{"id":"gems_2","price":"$4.99"},
                                        {"id":"gems_3","price":"$9.99"},{"id":"gold_wheel","price":"$2.99"},
                                        {"id":"be_girl","price":"$3.99"},{"id":"mystery","price":"$1.99"},
                                        {"id":"be_pack_199","price":"$1.99"}])"));
    const int before = StoredGems();
    Buy("be_pack_199");
    EXPECT_EQ(StoredGems(), before);
    EXPECT_EQ(Unconsumed(), 1u) << "paid for and not granted: kept by the store";
    EXPECT_EQ(ledger().DeliveredEntries().size(), 1u) << "delivered, not marked granted";
    EXPECT_TRUE(ledger().GetState().transactionIds.empty());
    Restart();
    EXPECT_EQ(Unconsumed(), 1u) << "a later start without its package grants it no more than this one";
    EXPECT_EQ(StoredGems(), before);
}

} // namespace
} // namespace purchasetest
