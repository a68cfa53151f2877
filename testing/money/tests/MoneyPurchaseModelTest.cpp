// The purchase chain against a small reference model, over random sequences of what a store and a
// player can do: press a gem row (with no sale, in a festival's discount or with a backend pack's
// package), the store's answer (bought, cancelled, failed, held, delivered twice, never answered),
// a held answer delivered, a granted purchase delivered again, a refund of a non-consumable, the
// running sale's event ending, a kill after the next commits, a restart with or without the start's
// restore, a full disk. After each step the stored game record and ledger hold no purchase granted
// twice, none the store was not paid for, and the gems of exactly the purchases granted, each
// carrying what an open press of its product sold (its own when only one is open); the store holds
// no purchase consumed before it was granted. At the end (a restart with the restore, the disk
// free, every held answer delivered) every paid purchase is granted once; a refunded one takes
// nothing back and is not granted again. A failing sequence is cut down to a shortest failing one
// and printed, so that it can become a plain test.
//
// HF_MONEY_MODEL_SEQUENCES sets the number of sequences (more than the suite's default for a longer
// search), HF_MONEY_MODEL_SEED the first seed. The sequences are played in four shards of
// consecutive seeds, each a case of its own, so that they run side by side.
#include "framework/services/store/PurchasesRestoredCommand.h"
#include "game/store/popup/StoreDiscount.h"
#include "game/store/popup/tests/PurchaseGrantSupport.h"
#include "online/liveops/GameBEStoreItemData.h"
#include "runtime/json/JsonMapper.h"
#include "testing/money/MoneyJournalDB.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <sstream>

namespace moneytest {
namespace {

using Outcome = sdk::BillingSdk::Outcome;

// The rows' gems; "gems_4" is a non-consumable the store keeps for good.
const std::map<std::string, long long>& GemsOf() {
    static const std::map<std::string, long long> gems{
        {"gems_1", 80}, {"gems_2", 500}, {"gems_3", 950}, {"gems_4", 2000}};
    return gems;
}
const char* kKeptForGood = "gems_4";

// The sale running when a row is pressed: a festival's discount on the gem rows, or a backend event
// selling the row as a package of its own.
enum class Sale { None, Festival, Backend };
constexpr double kFestivalDiscount = 0.5;
// Apart from every festival amount, so that a grant names the press it took.
constexpr long long kBackendExtraGems = 1001;

// What a press of the product sells in the sale.
long long PressGems(const std::string& product, Sale sale) {
    const long long row = GemsOf().at(product);
    switch (sale) {
    case Sale::Festival:
        return game::DiscountedGems(static_cast<int>(row), kFestivalDiscount);
    case Sale::Backend:
        return row + kBackendExtraGems;
    case Sale::None:
        break;
    }
    return row;
}

struct Step {
    enum class Kind {
        Press,
        DeliverHeld,
        Replay,
        Refund,
        SaleEnds,
        Kill,
        Restart,
        RestartWithoutRestore,
        DiskFull,
        DiskFree
    };
    Kind kind = Kind::Press;
    std::string product;
    Outcome outcome = Outcome::Success;
    Sale sale = Sale::None;
    int commits = 0; // Kill: the commits that still reach the file

    std::string ToString() const {
        static const char* outcomes[] = {"bought",         "cancelled", "failed",
                                         "never answered", "held",      "delivered twice"};
        static const char* sales[] = {"", " in the festival's sale", " in the backend event's pack"};
        switch (kind) {
        case Kind::Press:
            return "press " + product + sales[static_cast<int>(sale)] + ", " +
                   outcomes[static_cast<int>(outcome)];
        case Kind::DeliverHeld:
            return "the held answers delivered";
        case Kind::Replay:
            return "a granted purchase delivered again";
        case Kind::Refund:
            return std::string("the store refunds ") + kKeptForGood;
        case Kind::SaleEnds:
            return "the sale's event ends";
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
    static const std::vector<std::string> products{"gems_1", "gems_2", "gems_3", kKeptForGood};
    static const std::vector<Outcome> outcomes{Outcome::Success, Outcome::Success, Outcome::Cancel,
                                               Outcome::Fail,    Outcome::Late,    Outcome::Duplicate,
                                               Outcome::NoAnswer};
    static const std::vector<Sale> sales{Sale::None, Sale::None, Sale::Festival, Sale::Backend};
    std::vector<Step> steps;
    for (int i = 0; i < length; ++i) {
        Step step;
        const int pick = std::uniform_int_distribution<int>(0, 99)(random);
        if (pick < 42) {
            step.kind = Step::Kind::Press;
            step.product = products[random() % products.size()];
            step.outcome = outcomes[random() % outcomes.size()];
            step.sale = sales[random() % sales.size()];
        } else if (pick < 51) {
            step.kind = Step::Kind::DeliverHeld;
        } else if (pick < 56) {
            step.kind = Step::Kind::Replay;
        } else if (pick < 60) {
            step.kind = Step::Kind::Refund;
        } else if (pick < 65) {
            step.kind = Step::Kind::SaleEnds;
        } else if (pick < 74) {
            step.kind = Step::Kind::Kill;
            step.commits = std::uniform_int_distribution<int>(0, 3)(random);
        } else if (pick < 81) {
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

constexpr int kShards = 4;

class MoneyPurchaseModelTest : public purchasetest::PurchaseGrantWorldTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        PurchaseGrantWorldTest::SetUp();
        StartGoods(); // a backend pack's package is granted through the goods
        commands_->Bind<fw::PurchasesRestoredSignal>().To<fw::PurchasesRestoredCommand>();
        Sell(MirraStoreID::GemsPack4, kKeptForGood, false);
        agent().LoadCatalogue(R"([{"id":"gems_1","price":"$0.99"},{"id":"gems_2","price":"$4.99"},
                                  {"id":"gems_3","price":"$9.99"},
                                  {"id":"gems_4","price":"$19.99","consumable":false}])");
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
    // A start over the file (through `database`, or the real file, which also brings a killed
    // process back); the start's sale sources answer the running sale, as the game's do. The
    // start's restore is the one billing's start asks for: the ledger settles the earlier runs'
    // presses once the store has handed in what it keeps.
    void Start(fw::IGameDB* database, bool restore = true) {
        Restart(database, false);
        ledger().set_DiscountSource([this](const std::string& product) {
            return sale_ == Sale::Festival && GemsOf().count(product) ? kFestivalDiscount : 0.0;
        });
        ledger().set_PackageSource([this](const std::string& product) {
            if (sale_ != Sale::Backend || !GemsOf().count(product)) {
                return std::string();
            }
            online::GameBEStoreItemData pack;
            pack.storeID = static_cast<int>(*game::IAPPurchaseDoneCommand::StoreIdOfProduct(product));
            pack.packageData.packageId = 7;
            pack.packageData.grants.push_back(
                {"Gem", static_cast<int>(PressGems(product, Sale::Backend)), {}, {}, {}});
            return json::ToJson(pack);
        });
        if (database == nullptr) {
            KeepProcessAliveByTheJournal();
        }
        if (restore) {
            ledger().BeginStartRestore();
            billing().RestorePurchases();
            StepFrames(3);
        }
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
        diskFull_ = false;
        NewProcess();
        Start(journal_.get());
        AfterStartRestore();
        while (agent().DeliverLate()) {
            StepFrames(3);
        }
        NotePaid();
        if (std::string broken = Check(false); !broken.empty()) {
            return "at the end: " + broken;
        }
        NewProcess();
        Start(journal_.get());
        granted_ += static_cast<int>(StoredGranted().size());
        return Check(true);
    }

    // A new installation's purchases: nothing of an earlier sequence is left with the store, the
    // record starts again, and the ledger's granted list is the baseline.
    void Clean() {
        journal_.reset();
        sale_ = Sale::None;
        Start(nullptr);
        while (agent().DeliverLate()) {
            StepFrames(3);
        }
        for (const auto& bought : std::vector<sdk::BillingSdk::Answer>(agent().Unconsumed())) {
            agent().ConsumePurchase(bought.productId, bought.transactionId);
        }
        agent().Refund(kKeptForGood);
        Exec("UPDATE state SET state_data = '" + startJson_ + "' WHERE state_id = 'GameRecordState'");
        Exec("DELETE FROM state WHERE state_id = 'iapLedgerState'");
        journal_ = std::make_unique<MoneyJournalDB>(*db);
        Start(journal_.get());
        CloseAllPopups();
        paid_.clear();
        refunded_.clear();
        gemsOf_.clear();
        open_.clear();
        startGems_ = Reloaded().diamond;
    }

    // A new process over the file as the killed one left it. A press noted on a full disk reached
    // it only if a later save of the ledger wrote it.
    void NewProcess() {
        journal_ = std::make_unique<MoneyJournalDB>(*db);
        journal_->set_diskFull(diskFull_);
        for (OpenPress& press : open_) {
            press.uncertain = press.uncertain || press.onFullDisk;
        }
    }

    // Once the start's restore has handed in what the store keeps, the ledger drops the earlier
    // runs' presses that keep no package: whether a drop reached the file is not known here (a
    // full disk, a kill), so they are no longer surely open.
    void AfterStartRestore() {
        for (OpenPress& press : open_) {
            press.uncertain = press.uncertain || !press.package;
        }
    }

    void Do(const Step& step) {
        const bool killedBefore = journal_->killed();
        switch (step.kind) {
        case Step::Kind::Press:
            // A dead process presses nothing; the store sells a kept product once.
            if (!killedBefore && !(step.product == kKeptForGood && agent().IsPurchased(kKeptForGood))) {
                PressRow(step);
            }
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
        case Step::Kind::Refund:
            for (const auto& owned : agent().Unconsumed()) {
                if (owned.productId == kKeptForGood) {
                    refunded_.insert(owned.transactionId);
                }
            }
            agent().Refund(kKeptForGood);
            break;
        case Step::Kind::SaleEnds:
            sale_ = Sale::None;
            break;
        case Step::Kind::Kill:
            if (!killedBefore) {
                journal_->set_killAfterSaves(journal_->commits() + step.commits);
            }
            break;
        case Step::Kind::Restart:
        case Step::Kind::RestartWithoutRestore:
            NewProcess();
            Start(journal_.get(), step.kind == Step::Kind::Restart);
            if (step.kind == Step::Kind::Restart) {
                AfterStartRestore();
            }
            break;
        case Step::Kind::DiskFull:
        case Step::Kind::DiskFree:
            diskFull_ = step.kind == Step::Kind::DiskFull;
            journal_->set_diskFull(diskFull_);
            break;
        }
        CloseAllPopups();
        NotePaid();
    }

    void PressRow(const Step& step) {
        sale_ = step.sale;
        const bool onFullDisk = diskFull_;
        agent().SetNextOutcome(step.outcome);
        Buy(step.product);
        // A kill inside the press may have kept its note, or the end of a cancelled one, from the file.
        const bool killedInside = journal_->killed();
        const bool ended = step.outcome == Outcome::Cancel || step.outcome == Outcome::Fail;
        if (!ended || killedInside) {
            open_.push_back({step.product, PressGems(step.product, step.sale), step.sale == Sale::Backend,
                             onFullDisk, killedInside});
        }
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
        for (const char* list : {"transactionIds", "ownedTransactionIds"}) {
            if (ledgerJson.is_object() && ledgerJson.contains(list) && ledgerJson[list].is_array()) {
                for (const auto& id : ledgerJson[list]) {
                    if (id.is_string()) {
                        ids.push_back(id.get<std::string>());
                    }
                }
            }
        }
        return ids;
    }

    // The gems each newly granted transaction carried: each takes an open press of its product (the
    // row's plain gems when no press of it is surely open then), and together they make `gems`. False
    // when no such choice exists; else the presses chosen are taken.
    bool AssignNewGrants(const std::vector<std::string>& ids, long long gems) {
        std::vector<int> chosen(ids.size(), -1); // an index into open_, -1 for the row's plain gems
        std::vector<bool> used(open_.size(), false);
        // The grants ran in the order the ledger lists them: one gets the row's plain gems only when
        // the earlier ones left no press of its product that surely reached the file.
        const auto plainAllowed = [&](const std::string& product) {
            for (std::size_t k = 0; k < open_.size(); ++k) {
                if (!used[k] && open_[k].product == product && !open_[k].uncertain) {
                    return false;
                }
            }
            return true;
        };
        std::function<bool(std::size_t, long long)> choose = [&](std::size_t i, long long left) {
            if (i == ids.size()) {
                return left == 0;
            }
            const std::string& product = paid_.at(ids[i]);
            // A press surely on file first: of two that sold the same, the one that may be gone stays.
            for (const bool uncertain : {false, true}) {
                for (std::size_t k = 0; k < open_.size(); ++k) {
                    if (!used[k] && open_[k].product == product && open_[k].uncertain == uncertain) {
                        used[k] = true;
                        chosen[i] = static_cast<int>(k);
                        if (choose(i + 1, left - open_[k].gems)) {
                            return true;
                        }
                        used[k] = false;
                    }
                }
            }
            chosen[i] = -1;
            return plainAllowed(product) && choose(i + 1, left - GemsOf().at(product));
        };
        if (!choose(0, gems)) {
            return false;
        }
        for (std::size_t i = 0; i < ids.size(); ++i) {
            gemsOf_[ids[i]] = chosen[i] >= 0 ? open_[static_cast<std::size_t>(chosen[i])].gems
                                             : GemsOf().at(paid_.at(ids[i]));
        }
        std::vector<OpenPress> still;
        for (std::size_t k = 0; k < open_.size(); ++k) {
            if (!used[k]) {
                still.push_back(open_[k]);
            }
        }
        open_ = std::move(still);
        return true;
    }

    std::string OpenPresses() const {
        std::string text;
        for (const OpenPress& p : open_) {
            text += " " + p.product + "=" + std::to_string(p.gems) + (p.uncertain ? "?" : "");
        }
        return text.empty() ? " none" : text;
    }

    std::string Check(bool atTheEnd) {
        const std::vector<std::string> granted = StoredGranted();
        std::set<std::string> once;
        std::vector<std::string> fresh;
        long long known = startGems_;
        for (const std::string& id : granted) {
            if (!once.insert(id).second) {
                return "transaction " + id + " granted twice";
            }
            if (!paid_.count(id)) {
                return "transaction " + id + " granted with no purchase the store was paid for";
            }
            if (const auto carried = gemsOf_.find(id); carried != gemsOf_.end()) {
                known += carried->second;
            } else {
                fresh.push_back(id);
            }
        }
        const long long stored = Reloaded().diamond;
        if (!AssignNewGrants(fresh, stored - known)) {
            std::string grants;
            for (const std::string& id : fresh) {
                grants += " " + id + " (" + paid_.at(id) + ")";
            }
            return "the record holds " + std::to_string(stored) + " gems: the grants before make " +
                   std::to_string(known) + ", and no open press of the new grants" +
                   (grants.empty() ? std::string(" (none)") : grants) +
                   " sold the rest; open presses:" + OpenPresses();
        }
        std::set<std::string> waiting;
        for (const auto& bought : agent().Unconsumed()) {
            waiting.insert(bought.transactionId);
        }
        for (const auto& [id, product] : paid_) {
            if (refunded_.count(id)) {
                continue; // the store took it back before it was granted: nothing is owed for it
            }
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
                diskFull_ = false;
                if (!Play(without).empty()) {
                    steps = std::move(without);
                    shorter = true;
                    break;
                }
            }
        }
        return steps;
    }

    // A press the model holds open: its product can still be granted with what it sold.
    struct OpenPress {
        std::string product;
        long long gems = 0;
        // It keeps a backend package: the start's restore does not drop it.
        bool package = false;
        // Made on a full disk: its note is in this process's memory, on file only if a later save
        // of the ledger wrote it.
        bool onFullDisk = false;
        // A kill inside it: whether its note (or its end) reached the file is not known.
        bool uncertain = false;
    };

    std::unique_ptr<MoneyJournalDB> journal_;
    base::Subscription bought_;
    std::map<std::string, std::string> paid_; // transaction id -> product
    std::set<std::string> refunded_;          // taken back by the store before their grant
    std::map<std::string, long long> gemsOf_; // granted transaction id -> the gems it carried
    std::vector<OpenPress> open_;
    Sale sale_ = Sale::None;
    std::string startJson_;
    long long startGems_ = 0;
    bool diskFull_ = false;
    int granted_ = 0; // purchases granted over every sequence played
};

TEST_P(MoneyPurchaseModelTest, RandomPurchaseSequencesGrantEveryPaidPurchaseOnceAndNothingElse) {
    const int allSequences = FromEnvironment("HF_MONEY_MODEL_SEQUENCES", 2000);
    const int shard = GetParam();
    const int firstSeed = FromEnvironment("HF_MONEY_MODEL_SEED", 1) + allSequences * shard / kShards;
    const int sequences = allSequences * (shard + 1) / kShards - allSequences * shard / kShards;
    for (int seed = firstSeed; seed < firstSeed + sequences; ++seed) {
        std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
        const std::vector<Step> steps =
            RandomSequence(random, std::uniform_int_distribution<int>(1, 14)(random));
        diskFull_ = false;
        const std::string broken = Play(steps);
        if (!broken.empty()) {
            const std::vector<Step> shortest = Shortest(steps);
            diskFull_ = false;
            FAIL() << "seed " << seed << ": " << Play(shortest) << "\nshortest failing sequence:\n"
                   << Describe(shortest);
        }
    }
    EXPECT_GT(granted_, sequences / 2) << "the sequences hardly bought anything";
}

INSTANTIATE_TEST_SUITE_P(Shards, MoneyPurchaseModelTest, ::testing::Range(0, kShards));

} // namespace
} // namespace moneytest
