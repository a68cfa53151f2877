// The money invariant over real-money purchases through the whole purchase chain: a scripted
// sequence of purchases (bought, cancelled, failed, delivered twice, answered only after a
// restart, replayed by the store, unknown to the configuration) declares the gems each must grant.
// Every game record saved is the start plus a prefix of the declared grants, and a run killed
// after any commit, started again, ends with every paid purchase granted exactly once.
#include "game/store/popup/tests/PurchaseGrantSupport.h"
#include "testing/money/MoneyJournalDB.h"
#include "testing/money/MoneyLedger.h"

#include <gtest/gtest.h>

#include <set>

namespace moneytest {
namespace {

using Outcome = sdk::BillingSdk::Outcome;

// Each pass calls StartRun, then RunScript, then ExpectEverySaveSound. The journal and the start
// record live in the fixture so that the script's own restarts can reach them.
class MoneyPurchaseTest : public purchasetest::PurchaseGrantWorldTest {
protected:
    // The step receives its own index, which it hands to the ledger with each entry it declares.
    struct PurchaseStep {
        const char* name;
        std::function<void(MoneyPurchaseTest&, MoneyLedger&, size_t)> run;
    };

    // startJson_ is read back after SaveState, so every run can begin from the same stored 200
    // coins and 50 gems.
    void SetUp() override {
        PurchaseGrantWorldTest::SetUp();
        record().set_coinNum(200);
        record().set_diamond(50);
        record().SaveState();
        startJson_ = StoredRecord();
    }

    static Wallet Gems(long long gems) {
        Wallet w;
        w.gems = gems;
        return w;
    }

    // The order matters: the replay step needs an id granted by an earlier step. The declared
    // grants are 500, 80 and 950, so a full run ends at 50 + 1530 = 1580 gems. Capturing agent by
    // reference is valid after the return, because it binds to the SDK object and not to the local
    // name.
    static std::vector<PurchaseStep> Script() {
        auto& agent = sdk::BillingSdk::Current();
        return {
            {"bought", [](MoneyPurchaseTest& t, MoneyLedger& l, size_t s) {
                 // Declared before the purchase, because a save made inside Buy is checked against
                 // the entries declared by then.
                 l.Declare("gems_2 bought", Gems(500), s);
                 t.Buy("gems_2");
             }},
            {"cancelled", [&agent](MoneyPurchaseTest& t, MoneyLedger&, size_t) {
                 // Nothing is declared here or in the failed step, so gems granted for either
                 // would match no prefix.
                 agent.SetNextOutcome(Outcome::Cancel);
                 t.Buy("gems_1");
             }},
            {"failed", [&agent](MoneyPurchaseTest& t, MoneyLedger&, size_t) {
                 agent.SetNextOutcome(Outcome::Fail);
                 t.Buy("gems_1");
             }},
            {"delivered twice", [&agent](MoneyPurchaseTest& t, MoneyLedger& l, size_t s) {
                 // One entry stands for both deliveries; a second grant would leave 80 gems too
                 // many.
                 l.Declare("gems_1 bought once", Gems(80), s);
                 agent.SetNextOutcome(Outcome::Duplicate);
                 t.Buy("gems_1");
             }},
            {"answered after a restart", [&agent](MoneyPurchaseTest& t, MoneyLedger& l, size_t s) {
                 agent.SetNextOutcome(Outcome::Late);
                 t.Buy("gems_3");
                 t.RestartThroughJournal();
                 // Declared only now, so a save that already held the 950 gems before the late
                 // answer would fail the prefix check.
                 l.Declare("gems_3 answered late", Gems(950), s);
                 agent.DeliverLate();
                 t.StepFrames(2);
             }},
            {"replayed by the store", [&agent](MoneyPurchaseTest& t, MoneyLedger&, size_t) {
                 const auto granted = t.ledger().GetState().transactionIds;
                 // A killed run may have lost its earlier grants over the restart, and front() on
                 // an empty list is undefined.
                 if (!granted.empty()) {
                     agent.DeliverUnsolicited("gems_2", granted.front());
                 }
                 t.StepFrames(2);
                 // The replay declares nothing, so the balance must stay the same both after the
                 // delivery and after this restart.
                 t.RestartThroughJournal();
             }},
            {"unknown to the configuration", [](MoneyPurchaseTest& t, MoneyLedger&, size_t) {
                 // No grant is declared, and this purchase is the one the test expects to stay
                 // unconsumed.
                 t.Buy("mystery");
             }},
        };
    }

    void RunScript(MoneyLedger& ledger) {
        const auto steps = Script();
        for (size_t s = 0; s < steps.size(); ++s) {
            SCOPED_TRACE(steps[s].name);
            steps[s].run(*this, ledger, s);
        }
    }
    // A restart inside the script: the same (possibly killed) process' database.
    void RestartThroughJournal() { Restart(journal_.get()); }

    // The stored record is put back before Restart, so the game loads the start balance and not
    // the end of the run before.
    void StartRun(int killAfter, MoneyLedger& ledger) {
        fw::testdata::Exec(dbFile, "UPDATE state SET state_data = '" + startJson_ +
                                       "' WHERE state_id = 'GameRecordState'");
        journal_ = std::make_unique<MoneyJournalDB>(*db);
        journal_->set_killAfterSaves(killAfter);
        journal_->WatchPreferences();
        // Read at the time of a save, this ties the save to the number of grants declared so far.
        journal_->declaredEntries = [&ledger] { return ledger.entries().size(); };
        Restart(journal_.get());
        MoneyJournalDB* journal = journal_.get();
        sdk::BillingSdk::Current().set_ProcessAlive([journal] { return !journal->killed(); });
    }

    // With 500 and 80 declared, a save may hold 50, 550 or 630 gems; 130 would mean the second
    // grant landed without the first. Saves of other states carry no wallet and are skipped.
    void ExpectEverySaveSound(const MoneyLedger& ledger) {
        for (size_t i = 0; i < journal_->saves().size(); ++i) {
            const JournalSave& save = journal_->saves()[i];
            if (save.stateId != "GameRecordState") {
                continue;
            }
            const auto w = Wallet::FromRecordJson(save.json);
            // Guards the dereference below. A fatal failure here leaves only this helper, and the
            // test goes on.
            ASSERT_TRUE(w.has_value());
            EXPECT_TRUE(ledger.CommittedPrefix(*w, save.declared).has_value())
                << "save " << i << " holds " << w->ToString();
        }
    }

    // The callback and the game let go of the journal before it is destroyed.
    void TearDown() override {
        sdk::BillingSdk::Current().set_ProcessAlive(nullptr);
        Restart();
        journal_.reset();
        PurchaseGrantWorldTest::TearDown();
    }

    std::unique_ptr<MoneyJournalDB> journal_;
    std::string startJson_;
};

TEST_F(MoneyPurchaseTest, EveryPaidPurchaseIsGrantedOnceWhateverCommitTheRunWasKilledAfter) {
    int commits = 0;
    {
        MoneyLedger whole(*Wallet::FromRecordJson(startJson_));
        StartRun(-1, whole);
        RunScript(whole);
        ExpectEverySaveSound(whole);
        EXPECT_EQ(*Wallet::FromRecordJson(StoredRecord()), whole.After(whole.entries().size()));
        // The unkilled run measures how many kill points the loop below has to cover.
        commits = journal_->commits();
        EXPECT_EQ(sdk::BillingSdk::Current().Unconsumed().size(), 1u) << "only the unknown product";
    }
    ASSERT_GT(commits, 6);
    // Pass 0 lets no commit through, and the last pass stops only after as many commits as the
    // whole run made.
    for (int kill = 0; kill <= commits; ++kill) {
        SCOPED_TRACE("killed after commit " + std::to_string(kill));
        // Purchases left unconsumed by the earlier run are not this run's.
        sdk::BillingSdk::Current().SimulateRestart();
        // An unknown product left over from the previous run would make the final count 2 instead
        // of 1.
        while (!sdk::BillingSdk::Current().Unconsumed().empty()) {
            const auto old = sdk::BillingSdk::Current().Unconsumed().front();
            sdk::BillingSdk::Current().ConsumePurchase(old.productId, old.transactionId);
        }
        MoneyLedger ledger(*Wallet::FromRecordJson(startJson_));
        StartRun(kill, ledger);
        // The script runs to its end even after the kill, so the ledger still declares all three
        // grants, and the last restart must bring the file up to 1580 gems.
        RunScript(ledger);
        ExpectEverySaveSound(ledger);
        // The next start: the store hands in what it still holds unconsumed.
        Restart();
        EXPECT_EQ(*Wallet::FromRecordJson(StoredRecord()), ledger.After(ledger.entries().size()))
            << "each paid purchase granted once";
        EXPECT_EQ(sdk::BillingSdk::Current().Unconsumed().size(), 1u) << "only the unknown product waits";
        // The qualified name is needed because the local ledger hides the fixture's method.
        const auto state = PurchaseGrantWorldTest::ledger().GetState();
        // The set collapses repeated ids, so a smaller size reveals a transaction recorded twice.
        std::set<std::string> unique(state.transactionIds.begin(), state.transactionIds.end());
        EXPECT_EQ(unique.size(), state.transactionIds.size()) << "each transaction id granted once";
    }
}

} // namespace
} // namespace moneytest
