// The gem trades of the shortage popups and the store (coins, energy and goods for gems), each
// tapped twice and killed after every commit it makes: the stored record holds the start or the
// start plus one whole trade, never the gems gone without what they bought, and the trade done
// whole is done once.
#include "game/progress/rewards/ComEnergyNotEnoughPopupView.h"
#include "game/store/popup/ComCoinNotEnoughPopup.h"
#include "game/store/popup/CommonBuyGoodsPopup.h"
#include "game/store/popup/StoreBuyConfirmPopView.h"
#include "game/store/popup/tests/StorePopupSupport.h"
#include "testing/money/MoneyJournalDB.h"
#include "testing/money/MoneyLedger.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace moneytest {

// Declared ahead because the case's callback takes the fixture, while the fixture's base needs the
// complete case type.
class MoneyShortageTest;

// Amounts are signed changes to the wallet: what is paid is negative, what is bought is positive.
struct ShortageCase {
    const char* name;
    // Opens the popup and taps its buy button twice.
    std::function<void(MoneyShortageTest&)> tapTwice;
    // The change of one whole trade.
    long long coins, gems, energy;
    std::map<std::string, long long> goods;
};

// GoogleTest finds this by argument lookup and prints the case by its name instead of dumping its
// bytes.
inline void PrintTo(const ShortageCase& c, std::ostream* out) {
    *out << c.name;
}

// The trade methods are public because the lambdas in the case table call them from outside the
// class.
class MoneyShortageTest : public storepopuptest::StorePopupWorldTest,
                          public ::testing::WithParamInterface<ShortageCase> {
public:
    // The start is 1000 coins, 200 gems, 10 energy and 4 stones. The trade methods and the
    // expected changes rely on these numbers, so change them together.
    void SetUp() override {
        StorePopupWorldTest::SetUp();
        StartGoods();
        StepFrames(1);
        goods_->GetGoods()["Stone"].name = "Stone";
        goods_->GetGoods()["Stone"].count = 4;
        record().set_coinNum(1000);
        record().set_diamond(200);
        record().set_energy(10);
        record().SaveState();
        startRecord_ = StoredRecord();
    }
    // Saves are pointed back at the database first, so the base teardown no longer writes through
    // the journal, which is destroyed last.
    void TearDown() override {
        Plug(nullptr);
        StorePopupWorldTest::TearDown();
        journal_.reset();
    }

    // A process over the start file whose writes stop after `killAfter` commits (-1: never); the
    // record in memory is read again from the file.
    void StartProcess(int killAfter) {
        // Unplugging comes first because the old journal is replaced below. Anything saved while
        // the popups close goes to the plain database and is then overwritten by the start record.
        Plug(nullptr);
        CloseAllPopups();
        StepSeconds(1.0f);
        fw::testdata::Exec(dbFile, "UPDATE state SET state_data = '" + startRecord_ +
                                       "' WHERE state_id = 'GameRecordState'");
        auto read = json::FromJson<game::GameRecordData>(startRecord_);
        ASSERT_TRUE(read.ok());
        // Without this the record in memory would keep the previous trade, and the next pass would
        // start from 1250 coins instead of 1000.
        record().Record() = read.value();
        journal_ = std::make_unique<MoneyJournalDB>(*db);
        journal_->set_killAfterSaves(killAfter);
        Plug(journal_.get());
        // The casts give the braced list one element type, which the loop needs to deduce it.
        for (game::ComUiBarBase* bar : {static_cast<game::ComUiBarBase*>(coin_), static_cast<game::ComUiBarBase*>(gem_),
                                        static_cast<game::ComUiBarBase*>(energy_)}) {
            bar->AddValueForEffect(0);
        }
    }
    // Keeps only the Stone entry, the one good the cases trade, so other goods in the record can't
    // upset the comparison. An unreadable record becomes an empty wallet, which doesn't match the
    // start amounts.
    Wallet Stored() {
        Wallet w = Wallet::FromRecordJson(StoredRecord()).value_or(Wallet{});
        for (auto it = w.goods.begin(); it != w.goods.end();) {
            // erase returns the next iterator, so the loop advances exactly once on either branch.
            it = it->first == "Stone" ? std::next(it) : w.goods.erase(it);
        }
        return w;
    }
    // Takes the wallet by value, so the caller's start stays unchanged. For CoinsForGems, 1000
    // coins and 200 gems become 1250 and 197.
    static Wallet Plus(Wallet w, const ShortageCase& c) {
        Wallet delta;
        delta.coins = c.coins;
        delta.gems = c.gems;
        delta.energy = c.energy;
        delta.goods = c.goods;
        w += delta;
        return w;
    }

    void BuyCoins() {
        auto* popup = game::ComPopupManager::ShowPopupOf<game::ComCoinNotEnoughPopup>(
            game::ComCoinNotEnoughPopup::kTemplatePath, game::PrePopHideType::HideAll, "test");
        ASSERT_NE(popup, nullptr);
        // The record holds 1000 coins, so asking for 1250 leaves the shortage of 250 that the case
        // expects.
        popup->needCoin = 1250; // 250 coins for 3 gems
        StepSeconds(1.0f);
        popup->ClickChildBtn("BuyBtn");
        popup->ClickChildBtn("BuyBtn");
    }
    void BuyEnergy() {
        // With 10 energy in the record, needing 20 leaves 10 to buy.
        auto* popup = game::ComEnergyNotEnoughPopupView::Show(20, nullptr, game::PrePopHideType::HideAll);
        ASSERT_NE(popup, nullptr);
        StepFrames(1);
        // The wait is taken from the popup's own animation length, so the taps come after it has
        // played.
        StepSeconds(popup->maxAnimTime + 0.1f); // 10 energy for 5 gems
        popup->ClickChildBtn(game::ComEnergyNotEnoughPopupView::kBuyButton);
        popup->ClickChildBtn(game::ComEnergyNotEnoughPopupView::kBuyButton);
    }
    void BuyGoods() {
        base::OrderedMap<std::string, int> needs;
        // 4 of the 10 are already owned, which leaves 6 to buy at 20 gems each.
        needs["Stone"] = 10; // 6 stones for 120 gems
        game::CommonBuyGoodsPopup* popup = game::CommonBuyGoodsPopup::Create(needs);
        ASSERT_NE(popup, nullptr);
        StepSeconds(1.0f);
        popup->OnBuyButtonClick();
        popup->OnBuyButtonClick();
    }
    // Tapping a store row opens a confirmation, and the double tap goes to that popup's button.
    // Exactly one confirmation must be open, so both taps reach the same trade.
    void Trade(const char* row) {
        game::GameStorePopup* store = OpenStore(game::StoreOpenType::Energy);
        ASSERT_NE(store, nullptr);
        store->ClickChildBtn(row);
        StepSeconds(1.0f);
        const auto confirms = OpenOf<game::StoreBuyConfirmPopView>();
        ASSERT_EQ(confirms.size(), 1u);
        confirms[0]->ClickChildBtn("ConfirmBtn");
        confirms[0]->ClickChildBtn("ConfirmBtn");
    }

private:
    // Points the record's saves at the journal (null: back at the file's own database).
    void Plug(fw::IGameDB* journal) {
        // The deleters do nothing because journal_ and db already own these objects; a default
        // deleter would free them a second time.
        record()._gameDB = journal != nullptr ? std::shared_ptr<fw::IGameDB>(journal, [](fw::IGameDB*) {})
                                              : std::shared_ptr<fw::IGameDB>(db.get(), [](fw::IGameDB*) {});
    }

    std::string startRecord_;

protected:
    // Protected, since the test body is a class derived from the fixture and reads the commit
    // count.
    std::unique_ptr<MoneyJournalDB> journal_;
};

TEST_P(MoneyShortageTest, KilledAfterAnyCommitTheFileHoldsTheWholeTradeOnceOrNone) {
    const ShortageCase& c = GetParam();
    StartProcess(-1);
    // Read after StartProcess has restored the file, so it is the baseline for every later pass.
    const Wallet start = Stored();
    c.tapTwice(*this);
    EXPECT_EQ(Stored(), Plus(start, c)) << "tapped twice, paid and bought once";
    // Copied before the loop, because each StartProcess replaces the journal and its count.
    const int commits = journal_->commits();
    // With no commits the loop would run zero times and the test would prove nothing about kills.
    ASSERT_GT(commits, 0);

    // Stops below commits, since a run that makes all of them was already checked above. With 2
    // commits the kill points are 0 and 1.
    for (int kill = 0; kill < commits; ++kill) {
        SCOPED_TRACE("killed after commit " + std::to_string(kill));
        StartProcess(kill);
        c.tapTwice(*this);
        const Wallet stored = Stored();
        // Either balance is accepted, but no mix: 197 gems with still 1000 coins would fail the
        // coin case.
        EXPECT_TRUE(stored == start || stored == Plus(start, c)) << "the file holds " << stored.ToString();
    }
}

// The four values after each lambda are coins, gems, energy and goods. StoreEnergy, for example,
// must end at 190 gems and 30 energy.
INSTANTIATE_TEST_SUITE_P(
    Trades, MoneyShortageTest,
    ::testing::Values(ShortageCase{"CoinsForGems", [](MoneyShortageTest& t) { t.BuyCoins(); }, 250, -3, 0, {}},
                      ShortageCase{"EnergyForGems", [](MoneyShortageTest& t) { t.BuyEnergy(); }, 0, -5, 10, {}},
                      ShortageCase{"GoodsForGems", [](MoneyShortageTest& t) { t.BuyGoods(); }, 0, -120, 0,
                                   {{"Stone", 6}}},
                      ShortageCase{"StoreCoins", [](MoneyShortageTest& t) { t.Trade("Coins-1"); }, 500, -10, 0, {}},
                      ShortageCase{"StoreEnergy", [](MoneyShortageTest& t) { t.Trade("Energy-1"); }, 0, -10, 20,
                                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace moneytest
