// One player action, one commit: a checked price paid with what it buys in one commit, through the
// gem bar when one shows the record or straight from the record; a commit the file refuses leaves
// the stored rows as they were and puts the records back in memory; a check gone stale pays
// nothing; a negative table cost reads as 0.
#include "game/core/PlayerAction.h"
#include "framework/data/LooseCommit.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "testing/engine/LooseCommitCheck.h"
#include "testing/money/MoneyJournalDB.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace goodstest {

// A file that refuses the commit of saves made together (as a full disk would): their writes run
// and are rolled back.
class PlayerActionRefusingDB : public moneytest::MoneyJournalDB {
public:
    explicit PlayerActionRefusingDB(fw::IGameDB& real) : MoneyJournalDB(real), real_(real) {}
    bool refuse = false;
    // When refusing, the writes run inside the real database's transaction and the false returned
    // after them makes it roll back. What the writes themselves return is ignored, so even a fully
    // successful action is refused.
    bool SaveTogether(const std::function<bool()>& writes) override {
        if (!refuse) {
            return MoneyJournalDB::SaveTogether(writes);
        }
        return real_.SaveTogether([&writes] {
            writes();
            return false;
        });
    }

private:
    // Used to reach the real database without going through the journal; it has to outlive this
    // wrapper.
    fw::IGameDB& real_;
};

// One way a payment can travel: straight through the record, or through the gem and coin bars when
// they are on screen.
struct PlayerActionPath {
    const char* name;
    bool withBar;
};

// Runs each test on both payment paths, with a database that can be told to refuse. Each test
// starts from 50 gems and 300 coins, both in memory and in the file.
class PlayerActionTest : public GoodsWorldTest, public ::testing::WithParamInterface<PlayerActionPath> {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        // The wrapper takes the place of the plain database in the binder. The two state models
        // are then bound afresh, so that the next GetInstance builds them on the wrapper; models
        // built earlier would go on writing past it.
        refusing_ = std::make_unique<PlayerActionRefusingDB>(*db);
        binder().Unbind<fw::IGameDB>();
        binder().Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(refusing_.get()));
        binder().Unbind<game::GameRecordStateModel>();
        binder().Bind<game::GameRecordStateModel>().ToSingleton();
        binder().Unbind<game::GameDressStateModel>();
        binder().Bind<game::GameDressStateModel>().ToSingleton();
        {
            // Saving the starting records is a commit outside any player action, so the reports it
            // may cause are caught here. The block ends the catching before the test itself
            // begins.
            const hftest::CaughtLooseCommits arranging; // the test's starting records
            record().set_diamond(50);
            record().set_coinNum(300);
            record().SaveState();
        }
        if (GetParam().withBar) {
            hud_ = engine::GameObject::Create("Hud");
            hud_->AddComponent<game::UiDiamondControl>();
            hud_->AddComponent<game::UiCoinControl>();
            // One frame lets the new components start and register their instances, which the next
            // line checks.
            StepFrames(1);
            ASSERT_NE(game::UiDiamondControl::instance(), nullptr);
        }
    }
    void TearDown() override {
        if (hud_ != nullptr) {
            // The bars go first, with a frame for the destruction to happen, while the bindings
            // they may use still stand. The plain database is then bound again for the base
            // TearDown, because the wrapper belongs to this fixture.
            engine::Object::Destroy(hud_);
            StepFrames(1);
        }
        binder().Unbind<fw::IGameDB>();
        binder().Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get()));
        GoodsWorldTest::TearDown();
    }
    std::shared_ptr<game::GameRecordStateModel> Record() {
        return binder().GetInstance<game::GameRecordStateModel>();
    }
    std::shared_ptr<game::GameDressStateModel> Dress() {
        return binder().GetInstance<game::GameDressStateModel>();
    }
    // Reads the file directly and not the model, so a change that was made in memory but not
    // committed doesn't show up here.
    int StoredGems() {
        return fw::testdata::QueryInt(dbFile, "SELECT json_extract(state_data, '$.diamond') FROM state "
                                              "WHERE state_id = 'GameRecordState'");
    }
    std::string StoredDress() {
        return fw::testdata::QueryText(dbFile,
                                       "SELECT state_data FROM state WHERE state_id = 'GameDressState'");
    }
    // Pays 10 gems for the hat, worn by the role in the same commit.
    bool BuyHat() {
        game::PlayerAction action("buy hat", Record());
        // The dress record joins before Commit, so that its row goes into the same commit and its
        // memory is restored if the commit fails. The game record is already part of the action
        // through the constructor.
        action.TakePart(Dress());
        return action.Commit([&] {
            // Pay checks the price against what the record holds at this moment. Returning false
            // abandons the action before the hat is put on.
            if (!action.Pay({game::PayCurrency::Diamond, 10})) {
                return false;
            }
            Dress()->UpdateRoleDressItems("girl", {"hat"});
            return true;
        });
    }

    std::unique_ptr<PlayerActionRefusingDB> refusing_;
    engine::GameObject* hud_ = nullptr;
};

TEST_P(PlayerActionTest, ThePriceAndWhatItBuysAreStoredInOneCommit) {
    // Only the difference counts, since setting up the fixture has already made commits of its
    // own.
    const int commits = refusing_->commits();
    ASSERT_TRUE(BuyHat());
    EXPECT_EQ(refusing_->commits(), commits + 1) << "the gems and the dress row in one commit";
    EXPECT_EQ(StoredGems(), 40);
    EXPECT_NE(StoredDress().find("hat"), std::string::npos);
    if (GetParam().withBar) {
        EXPECT_EQ(game::UiDiamondControl::instance()->shownValue(), 40) << "the bar counts the spend";
    }
}

TEST_P(PlayerActionTest, ARefusedCommitPutsTheRecordsBackAndStoresNothing) {
    const std::string dressBefore = StoredDress();
    // The action itself succeeds here and just the file says no, so this covers the way back after
    // both records were already changed in memory.
    refusing_->refuse = true;
    EXPECT_FALSE(BuyHat());
    EXPECT_EQ(record().diamond(), 50) << "the gems are back in memory";
    EXPECT_EQ(Dress()->GetRoleDressItems("girl"), nullptr) << "the dress record is back in memory";
    EXPECT_EQ(StoredGems(), 50);
    EXPECT_EQ(StoredDress(), dressBefore);
    if (GetParam().withBar) {
        EXPECT_EQ(game::UiDiamondControl::instance()->shownValue(), 50) << "the bar shows the record again";
    }
    refusing_->refuse = false;
    // A payment left behind in memory by the refused try would make this one end at 30; 40 shows
    // that the price was taken once.
    ASSERT_TRUE(BuyHat()) << "the next try pays once";
    EXPECT_EQ(StoredGems(), 40);
}

TEST_P(PlayerActionTest, AStaleCheckOrANegativePricePaysNothingAndBuysNothing) {
    struct Case {
        const char* name;
        game::PlayerPrice price;
    };
    // Each price misses by the smallest step or has the wrong sign: 51 against 50 gems, 301
    // against 300 coins. Subtracting -20 would raise the gems to 70, so a negative price has to be
    // turned down as well.
    for (const Case& c : {Case{"more gems than held", {game::PayCurrency::Diamond, 51}},
                          Case{"more coins than held", {game::PayCurrency::Coin, 301}},
                          Case{"a negative price", {game::PayCurrency::Diamond, -20}}}) {
        SCOPED_TRACE(c.name);
        bool bought = false;
        // The assignment in the lambda both records that the purchase ran and returns true, so a
        // false result can come from the payment alone.
        EXPECT_FALSE(game::PayTogether("stale", Record(), c.price, [&] { return bought = true; }));
        EXPECT_FALSE(bought) << "nothing is bought when the price is not paid";
        EXPECT_EQ(record().diamond(), 50);
        EXPECT_EQ(record().coinNum(), 300);
        EXPECT_EQ(StoredGems(), 50);
    }
}

TEST_P(PlayerActionTest, AFailedPurchaseUndoesThePayment) {
    // The coins are affordable and are paid first; the purchase then returns false, and the 200
    // that would be left has to become 300 again in memory, in the file and on the bar.
    EXPECT_FALSE(game::PayTogether("sold out", Record(), {game::PayCurrency::Coin, 100}, [] { return false; }));
    EXPECT_EQ(record().coinNum(), 300);
    EXPECT_EQ(fw::testdata::QueryInt(dbFile, "SELECT json_extract(state_data, '$.coinNum') FROM state "
                                             "WHERE state_id = 'GameRecordState'"),
              300);
    if (GetParam().withBar) {
        EXPECT_EQ(game::UiCoinControl::instance()->shownValue(), 300);
    }
}

TEST_P(PlayerActionTest, AnUnreadableStoredRecordFailsThePaymentOnEveryPathAndStoresNothing) {
    fw::testdata::Exec(dbFile,
                       "UPDATE state SET state_data = 'not a record' WHERE state_id = 'GameRecordState'");
    // Makes the model meet the broken row before anything is bought. Storing the record after this
    // would overwrite data that might still be recovered, so the payment has to fail along with
    // all it would buy.
    ASSERT_FALSE(record().Load());
    const std::string dressBefore = StoredDress();
    EXPECT_FALSE(BuyHat()) << "the record could not be stored, so the hat was not bought";
    EXPECT_EQ(Dress()->GetRoleDressItems("girl"), nullptr) << "the dress record is back in memory";
    EXPECT_EQ(StoredDress(), dressBefore);
    EXPECT_EQ(
        fw::testdata::QueryText(dbFile, "SELECT state_data FROM state WHERE state_id = 'GameRecordState'"),
        "not a record")
        << "the unreadable row is kept";
}

// A commit that takes a price and stores nothing in return is reported, because a crash right
// after it would lose the purchase. A live LooseCommit at the call site declares that this is
// intended.
TEST_P(PlayerActionTest, APriceWithNothingItBuysStoredIsReportedUnlessItsSiteSaysWhy) {
    struct Case {
        const char* name;
        int price;
        std::function<bool()> buy;
        bool guarded;
        bool reported;
    };
    // The six cases share one record and run in order. Five of them cost 10, so the 50 starting
    // gems fall to exactly 0 before the last case, which costs nothing; another paid case would
    // need more gems at the start.
    const Case cases[] = {
        {"only the price", 10, nullptr, false, true},
        {"a buy that changes nothing", 10, [] { return true; }, false, true},
        {"only the price, at a site that says why", 10, nullptr, true, false},
        {"the price and a dress row", 10,
         [&] {
             Dress()->UpdateRoleDressItems("girl", {"hat"});
             return true;
         },
         false, false},
        {"the price and energy on the record", 10,
         [&] {
             // Here the thing bought lives on the same record as the price. No second row is
             // written, yet the commit counts as having stored something.
             record().set_energy(record().energy() + 5);
             return record().SaveState();
         },
         false, false},
        {"nothing paid", 0, nullptr, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int gems = record().diamond();
        // Made anew for each case, so that the reports counted below belong to this payment alone.
        hftest::CaughtLooseCommits caught;
        // Declared outside the if so that the guard lives to the end of the iteration and still
        // covers the payment below.
        std::optional<fw::LooseCommit> guard;
        if (c.guarded) {
            guard.emplace("a price that buys a play on the screen");
        }
        ASSERT_TRUE(game::PayTogether("buy", Record(), {game::PayCurrency::Diamond, c.price}, c.buy));
        EXPECT_EQ(StoredGems(), gems - c.price) << "the check reports; it never refuses the payment";
        ASSERT_EQ(caught.reports().size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_NE(caught.reports()[0].find("\"buy\" (10 diamond)"), std::string::npos)
                << caught.reports()[0];
        }
    }
}

// Goods taken for what they pay for (the take-or-offer-to-buy path of the stable's straw, a recipe)
// reach the file in one commit with what the paid action writes: refused, neither is stored.
TEST_P(PlayerActionTest, GoodsTakenForWhatTheyPayForAreStoredWithItOrNotAtAll) {
    // The lambda is called on the spot so that the catcher is gone once the starting goods are
    // stored. It returns a reference to the control that StartGoods gave, not to anything local.
    auto& goods = [this]() -> game::GameGoodsControl& {
        const hftest::CaughtLooseCommits arranging; // the test's starting goods
        auto& started = StartGoods();
        started.IncreaceGoods("Stone", 5, false);
        return started;
    }();
    // Gives -1 when the stored record has no such goods, which can't be mistaken for a count of 0.
    auto storedStone = [this] {
        const game::GameRecordData stored = Reloaded();
        auto it = stored._GameGoods.find("Stone");
        return it != stored._GameGoods.end() ? it->second.count : -1;
    };
    // The later checks are relative to the count found here, so they don't depend on how much
    // stone the fixture starts with.
    const int held = Count("Stone");
    ASSERT_GE(held, 5);
    ASSERT_EQ(storedStone(), held);
    const std::string dressBefore = StoredDress();
    base::OrderedMap<std::string, int> payment;
    payment["Stone"] = 2;
    int worn = 0;
    auto wear = [&] {
        ++worn;
        Dress()->UpdateRoleDressItems("girl", {"hat"});
    };

    refusing_->refuse = true;
    EXPECT_FALSE(goods.ReduceGoods(payment, wear)) << "nothing was taken";
    // The paid action did run once, so the unchanged rows come from the rollback and not from an
    // action that was skipped.
    EXPECT_EQ(worn, 1);
    EXPECT_EQ(Count("Stone"), held) << "the goods are back in memory";
    EXPECT_EQ(storedStone(), held);
    EXPECT_EQ(StoredDress(), dressBefore);

    refusing_->refuse = false;
    EXPECT_TRUE(goods.ReduceGoods(payment, wear));
    EXPECT_EQ(storedStone(), held - 2);
    EXPECT_NE(StoredDress().find("hat"), std::string::npos) << StoredDress();
}

// The generator makes each test run once per path, with "record" or "bar" at the end of its name.
INSTANTIATE_TEST_SUITE_P(Paths, PlayerActionTest,
                         ::testing::Values(PlayerActionPath{"record", false}, PlayerActionPath{"bar", true}),
                         [](const auto& info) { return std::string(info.param.name); });

class PlayerActionCostTest : public hftest::EngineFixture {};

TEST_F(PlayerActionCostTest, ANegativeTableCostReadsAsZeroAndNamesTheRow) {
    // 12 and 0 pass through without a word in the log. The negative cell uses another row name,
    // L7, so the check that L3 is absent stays separate from the message expected for L7.
    EXPECT_EQ(game::CostFromCell(12, "levels", "L3"), 12);
    EXPECT_EQ(game::CostFromCell(0, "levels", "L3"), 0);
    EXPECT_FALSE(LogContains("L3"));
    EXPECT_EQ(game::CostFromCell(-5, "levels", "L7"), 0);
    EXPECT_TRUE(LogContains("levels, row L7"));
}

} // namespace goodstest
