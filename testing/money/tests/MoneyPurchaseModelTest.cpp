// The purchase chain against a small reference model, over random sequences of what a store and a
// player can do: press a gem row, the store's answer (bought, cancelled, failed, held, delivered
// twice, never answered), a held answer delivered, a granted purchase delivered again, a kill after
// the next commits, a restart with or without the start's restore, a full disk. After each step
// the stored game record and ledger hold no purchase granted twice, none the store was not paid
// for, and the gems of exactly the purchases granted; the store holds no purchase consumed before
// it was granted. At the end (a restart with the restore, the disk free, every held answer
// delivered) every paid purchase is granted once. A failing sequence is cut down to a shortest
// failing one and printed, so that it can become a plain test.
//
// HF_MONEY_MODEL_SEQUENCES sets the number of sequences (more than the suite's default for a longer
// search), HF_MONEY_MODEL_SEED the first seed.
#include "game/store/popup/tests/PurchaseGrantSupport.h"
#include "testing/money/MoneyJournalDB.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <sstream>

namespace moneytest {
namespace {

using Outcome = sdk::BillingSdk::Outcome;

const std::map<std::string, long long>& GemsOf() {
    static const std::map<std::string, long long> gems{{"gems_1", 80}, {"gems_2", 500}, {"gems_3", 950}};
    return gems;
}

struct Step {
    enum class Kind { Press, DeliverHeld, Replay, Kill, Restart, RestartWithoutRestore, DiskFull, DiskFree };
    Kind kind = Kind::Press;
    std::string product;
    Outcome outcome = Outcome::Success;
    int commits = 0; // Kill: the commits that still reach the file

    std::string ToString() const {
        static const char* outcomes[] = {"bought",         "cancelled", "failed",
                                         "never answered", "held",      "delivered twice"};
        switch (kind) {
        case Kind::Press:
            return "press " + product + ", " + outcomes[static_cast<int>(outcome)];
        case Kind::DeliverHeld:
            return "the held answers delivered";
        case Kind::Replay:
            return "a granted purchase delivered again";
        case Kind::Kill:
            return "killed after " + std::to_string(commits) + " more commits";
        case Kind::Restart:
            return "restart";
        case Kind::RestartWithoutRestore:
            return "restart without the start's restore";
        case Kind::DiskFull:
            return "the disk full";
        case Kind::DiskFree:
            return "the disk free";
        }
        return "?";
    }
};

std::string Describe(const std::vector<Step>& steps) {
    std::ostringstream out;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        out << "  " << i + 1 << ". " << steps[i].ToString() << "\n";
    }
    return out.str();
}

std::vector<Step> RandomSequence(std::mt19937& random, int length) {
    static const std::vector<std::string> products{"gems_1", "gems_2", "gems_3"};
    static const std::vector<Outcome> outcomes{Outcome::Success, Outcome::Success, Outcome::Cancel,
                                               Outcome::Fail,    Outcome::Late,    Outcome::Duplicate,
                                               Outcome::NoAnswer};
    std::vector<Step> steps;
    for (int i = 0; i < length; ++i) {
        Step step;
        const int pick = std::uniform_int_distribution<int>(0, 99)(random);
        if (pick < 45) {
            step.kind = Step::Kind::Press;
            step.product = products[random() % products.size()];
            step.outcome = outcomes[random() % outcomes.size()];
        } else if (pick < 55) {
            step.kind = Step::Kind::DeliverHeld;
        } else if (pick < 62) {
            step.kind = Step::Kind::Replay;
        } else if (pick < 72) {
            step.kind = Step::Kind::Kill;
            step.commits = std::uniform_int_distribution<int>(0, 3)(random);
        } else if (pick < 80) {
            step.kind = Step::Kind::Restart;
        } else if (pick < 88) {
            step.kind = Step::Kind::RestartWithoutRestore;
        } else if (pick < 94) {
            step.kind = Step::Kind::DiskFull;
        } else {
            step.kind = Step::Kind::DiskFree;
        }
        steps.push_back(step);
    }
    return steps;
}

int FromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : fallback;
}

class MoneyPurchaseModelTest : public purchasetest::PurchaseGrantWorldTest {
protected:
    void SetUp() override {
        PurchaseGrantWorldTest::SetUp();
        record().set_coinNum(200);
        record().set_diamond(50);
        record().SaveState();
        startJson_ = StoredRecord();
        KeepProcessAliveByTheJournal();
        // Every bought answer the store gives is a purchase it was paid for.
        bought_ = agent().PurchasedEvent().SubscribeScoped([this](const sdk::BillingSdk::Answer& answer) {
            if (answer.result == 0 && !answer.transactionId.empty()) {
                paid_[answer.transactionId] = answer.productId;
            }
        });
    }
    // The store's consume calls are lost while the journal plays a killed process.
    void KeepProcessAliveByTheJournal() {
        agent().set_ProcessAlive([this] { return journal_ == nullptr || !journal_->killed(); });
    }
    // A start on the real file, which also brings a killed process back.
    void RestartAlive() {
        Restart(nullptr);
        KeepProcessAliveByTheJournal();
    }
    void TearDown() override {
        bought_ = {};
        agent().set_ProcessAlive(nullptr);
        Restart();
        journal_.reset();
        PurchaseGrantWorldTest::TearDown();
    }

    static sdk::BillingSdk& agent() { return sdk::BillingSdk::Current(); }

    // Plays the sequence from a fresh record; empty when every check held, else the first broken one.
    std::string Play(const std::vector<Step>& steps) {
        Clean();
        for (std::size_t i = 0; i < steps.size(); ++i) {
            Do(steps[i]);
            if (std::string broken = Check(false); !broken.empty()) {
                return "after step " + std::to_string(i + 1) + ": " + broken;
            }
        }
        // The end: the disk free, a restart with the restore, every held answer delivered.
        journal_->set_diskFull(false);
        journal_ = std::make_unique<MoneyJournalDB>(*db);
        Restart(journal_.get());
        while (agent().DeliverLate()) {
            StepFrames(3);
        }
        Restart(journal_.get());
        granted_ += static_cast<int>(StoredGranted().size());
        return Check(true);
    }

    // A new installation's purchases: nothing of an earlier sequence is left with the store, the
    // record starts again, and the ledger's granted list is the baseline.
    void Clean() {
        journal_.reset();
        RestartAlive();
        while (agent().DeliverLate()) {
            StepFrames(3);
        }
        for (const auto bought : std::vector<sdk::BillingSdk::Answer>(agent().Unconsumed())) {
            agent().ConsumePurchase(bought.productId, bought.transactionId);
        }
        Exec("UPDATE state SET state_data = '" + startJson_ + "' WHERE state_id = 'GameRecordState'");
        Exec("DELETE FROM state WHERE state_id = 'iapLedgerState'");
        journal_ = std::make_unique<MoneyJournalDB>(*db);
        Restart(journal_.get());
        CloseAllPopups();
        paid_.clear();
        startGems_ = Reloaded().diamond;
    }

    void Do(const Step& step) {
        switch (step.kind) {
        case Step::Kind::Press:
            agent().SetNextOutcome(step.outcome);
            Buy(step.product);
            break;
        case Step::Kind::DeliverHeld:
            agent().DeliverLate();
            StepFrames(3);
            break;
        case Step::Kind::Replay:
            if (const auto granted = StoredGranted(); !granted.empty()) {
                const std::string& id = granted.back();
                agent().DeliverUnsolicited(paid_.count(id) ? paid_[id] : "gems_1", id);
                StepFrames(3);
            }
            break;
        case Step::Kind::Kill:
            if (!journal_->killed()) {
                journal_->set_killAfterSaves(journal_->commits() + step.commits);
            }
            break;
        case Step::Kind::Restart:
        case Step::Kind::RestartWithoutRestore: {
            // A new process over the file as the killed one left it.
            const bool full = diskFull_;
            journal_ = std::make_unique<MoneyJournalDB>(*db);
            journal_->set_diskFull(full);
            if (step.kind == Step::Kind::Restart) {
                Restart(journal_.get());
            } else {
                Restart(journal_.get(), false);
            }
            break;
        }
        case Step::Kind::DiskFull:
        case Step::Kind::DiskFree:
            diskFull_ = step.kind == Step::Kind::DiskFull;
            journal_->set_diskFull(diskFull_);
            break;
        }
        CloseAllPopups();
        NotePaid();
    }

    // The store's bought purchases not delivered yet (an unconsumed one is paid for).
    void NotePaid() {
        for (const auto& bought : agent().Unconsumed()) {
            paid_[bought.transactionId] = bought.productId;
        }
    }

    std::vector<std::string> StoredGranted() {
        const std::string text =
            fw::testdata::QueryText(dbFile, "SELECT state_data FROM state WHERE state_id = 'iapLedgerState'");
        const auto ledgerJson = nlohmann::json::parse(text, nullptr, false);
        std::vector<std::string> ids;
        if (ledgerJson.is_object() && ledgerJson.contains("transactionIds") &&
            ledgerJson["transactionIds"].is_array()) {
            for (const auto& id : ledgerJson["transactionIds"]) {
                if (id.is_string()) {
                    ids.push_back(id.get<std::string>());
                }
            }
        }
        return ids;
    }

    std::string Check(bool atTheEnd) {
        const std::vector<std::string> granted = StoredGranted();
        std::set<std::string> once;
        long long gems = startGems_;
        for (const std::string& id : granted) {
            if (!once.insert(id).second) {
                return "transaction " + id + " granted twice";
            }
            const auto product = paid_.find(id);
            if (product == paid_.end()) {
                return "transaction " + id + " granted with no purchase the store was paid for";
            }
            gems += GemsOf().at(product->second);
        }
        const long long stored = Reloaded().diamond;
        if (stored != gems) {
            return "the record holds " + std::to_string(stored) + " gems, the granted purchases make " +
                   std::to_string(gems);
        }
        std::set<std::string> waiting;
        for (const auto& bought : agent().Unconsumed()) {
            waiting.insert(bought.transactionId);
        }
        for (const auto& [id, product] : paid_) {
            if (!waiting.count(id) && !once.count(id)) {
                return "transaction " + id + " (" + product + ") consumed by the store and never granted";
            }
            if (atTheEnd && !once.count(id)) {
                return "transaction " + id + " (" + product + ") paid and never granted";
            }
        }
        if (atTheEnd && !waiting.empty()) {
            return std::to_string(waiting.size()) + " granted purchases left unconsumed at the store";
        }
        return {};
    }

    // A failing sequence cut down, a step at a time, while it still fails.
    std::vector<Step> Shortest(std::vector<Step> steps) {
        for (bool shorter = true; shorter;) {
            shorter = false;
            for (std::size_t i = 0; i < steps.size(); ++i) {
                std::vector<Step> without = steps;
                without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
                if (!Play(without).empty()) {
                    steps = std::move(without);
                    shorter = true;
                    break;
                }
            }
        }
        return steps;
    }

    std::unique_ptr<MoneyJournalDB> journal_;
    base::Subscription bought_;
    std::map<std::string, std::string> paid_; // transaction id -> product
    std::string startJson_;
    long long startGems_ = 0;
    bool diskFull_ = false;
    int granted_ = 0; // purchases granted over every sequence played
};

TEST_F(MoneyPurchaseModelTest, RandomPurchaseSequencesGrantEveryPaidPurchaseOnceAndNothingElse) {
    const int sequences = FromEnvironment("HF_MONEY_MODEL_SEQUENCES", 1000);
    const int firstSeed = FromEnvironment("HF_MONEY_MODEL_SEED", 1);
    for (int seed = firstSeed; seed < firstSeed + sequences; ++seed) {
        std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
        const std::vector<Step> steps =
            RandomSequence(random, std::uniform_int_distribution<int>(1, 12)(random));
        diskFull_ = false;
        const std::string broken = Play(steps);
        if (!broken.empty()) {
            const std::vector<Step> shortest = Shortest(steps);
            FAIL() << "seed " << seed << ": " << Play(shortest) << "\nshortest failing sequence:\n"
                   << Describe(shortest);
        }
    }
    EXPECT_GT(granted_, sequences / 2) << "the sequences hardly bought anything";
}

} // namespace
} // namespace moneytest
