// The map buildings' paying and paid actions (collecting finished work, the truck's delivery, rushes
// from the panel and the count-down panel, starting an upgrade), each tapped twice and killed after
// every commit it makes: the stored record and the stored building agree (both changed by one whole
// action, or neither), and a player who taps again after the restart ends with the action paid once.
#include "game/core/GameAssetsControl.h"
#include "game/map/BuildingCountDownControl.h"
#include "game/map/BuildingRecordStateModel.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/tests/BuildingPanelSupport.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/hud/UiStaminaControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/progress/rewards/ComGiftRewardPopup.h"
#include "testing/money/MoneyJournalDB.h"
#include "testing/money/MoneyLedger.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace moneytest {

using maptest::Status;

// The truck's gift box: 60 coins, always.
inline const char* kTruckGiftBoxes = "Truck - chance to get currency \n"
                                     "Player level,Reward\n"
                                     "1,\"Coin,60,100\"\n";

// What a building action changes: the wallet, the experience, the truck's run count.
struct BuildingWallet {
    // As read by Stored, the goods in here are Stone and Wood alone; the rest of the inventory
    // takes no part in the comparison.
    Wallet wallet;
    long long xp = 0;
    long long truckRuns = 0;
    bool operator==(const BuildingWallet& o) const {
        return wallet == o.wallet && xp == o.xp && truckRuns == o.truckRuns;
    }
};
inline void PrintTo(const BuildingWallet& w, std::ostream* out) {
    *out << w.wallet.ToString() << ", xp " << w.xp << ", truck runs " << w.truckRuns;
}

// One row of the table: how the building is placed, which button is tapped and what one whole
// action adds. The amounts are signed, so a price is negative: StartUpgrade has -600 coins, -2
// Stone and -3 Wood.
struct BuildingCase {
    const char* name;
    game::BuildingType type;
    int level;
    // The two states the building is placed in before the tap. RushWork starts with its work in
    // Progress, RushUpgrade with its upgrade in Progress.
    Status work;
    Status upgrade;
    // The player's tap (made twice).
    const char* button;
    // The change of one whole action.
    long long coins, gems, energy, xp, truckRuns;
    // Name only Stone or Wood here: Stored drops other goods, so an expected change to one of them
    // could not match.
    std::map<std::string, long long> goods;
    // Whether the stored building shows the action done.
    std::function<bool(const game::BuildingStateStruct&)> done;
};

inline void PrintTo(const BuildingCase& c, std::ostream* out) {
    *out << c.name;
}

// Plays a building action against the database file through a chain of simulated processes.
// StartProcess rebuilds the in-memory world over a new journal, Tap acts on it, and Stored and
// StoredBuilding read back what reached the file, so that a value changed only in memory does not
// count.
class MoneyBuildingTest : public maptest::BuildingPanelWorld, public ::testing::WithParamInterface<BuildingCase> {
protected:
    void SetUp() override {
        BuildingPanelWorld::SetUp();
        binder().Bind<game::BuildingRecordStateModel>().ToSingleton();
        // The balances cover each row's price with something left over: the dearest rows take 600
        // of 5000 coins, 5 of 500 gems, 2 of 10 Stone and 3 of 10 Wood.
        record().set_coinNum(5000);
        record().set_diamond(500);
        record().set_energy(10);
        record().set_level(10);
        record().energyMax = 1000;
        auto& goods = goods_->GetGoods();
        goods["Stone"].count = 10;
        goods["Wood"].count = 10;
        // Saved after the balances and goods are set, because the test takes its start from the
        // file.
        record().SaveState();
        game::GameAssetsControl::InitGLD("giftboxes", kTruckGiftBoxes, "");
        StepFrames(1); // the manager loads the building record
    }
    void TearDown() override {
        DropHud();
        // The binder holds the journal without owning it, so the plain database is bound again
        // before the journal is freed; the other order would leave the binding pointing at a
        // destroyed object.
        binder().Unbind<fw::IGameDB>();
        binder().Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get()));
        journal_.reset();
        BuildingPanelWorld::TearDown();
    }

    // A fresh process over the file: the journal (killed after `killAfter` commits, -1 never), the
    // records read again, the manager's states from the stored building record, the bars.
    void StartProcess(int killAfter) {
        // The bars and popups of the previous run go first, since the assignment to journal_
        // destroys the journal they ran on.
        DropHud();
        journal_ = std::make_unique<MoneyJournalDB>(*db);
        // Set before the models and the inventory start, so a commit made during the start counts
        // towards the limit as well. The test's loop bound comes from commits(), which counts from
        // the same point.
        journal_->set_killAfterSaves(killAfter);
        binder().Unbind<fw::IGameDB>();
        binder().Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(journal_.get()));
        // Binding again replaces the instance the previous run changed in memory. If it were kept,
        // a change that never reached the file would survive the restart and hide a lost commit.
        binder().Unbind<game::GameRecordStateModel>();
        binder().Bind<game::GameRecordStateModel>().ToSingleton();
        binder().Unbind<game::BuildingRecordStateModel>();
        binder().Bind<game::BuildingRecordStateModel>().ToSingleton();
        // SetUp gave this value to the record that has just been replaced, so the new one needs it
        // too.
        record().energyMax = 1000;
        // The old inventory is destroyed and a frame runs before StartGoods makes the next one on
        // the new record.
        if (goods_ != nullptr) {
            engine::Object::Destroy(goods_->gameObject());
            StepFrames(1);
        }
        StartGoods(); // the inventory on the new record
        buildings_->Init(true);
        hud_ = engine::GameObject::Create("Hud");
        hud_->AddComponent<game::UiCoinControl>();
        hud_->AddComponent<game::UiDiamondControl>();
        hud_->AddComponent<game::UiEnergyControl>();
        hud_->AddComponent<game::UiXpControl>();
        hud_->AddComponent<game::UiStaminaControl>();
        StepFrames(1);
    }
    void DropHud() {
        // Null before the first StartProcess and again after each drop, so TearDown can call this
        // whatever the test got to.
        if (hud_ != nullptr) {
            engine::Object::Destroy(hud_);
            hud_ = nullptr;
        }
        CloseAllPopupsNow();
    }
    void CloseAllPopupsNow() {
        // A gift box left open by one run would otherwise carry on into the next process.
        for (auto* box : engine::Object::FindObjectsOfType<game::ComGiftRewardPopup>()) {
            engine::Object::Destroy(box->gameObject());
        }
        StepFrames(1);
    }

    BuildingWallet Stored() {
        BuildingWallet w;
        const std::string text = StoredRecord();
        w.wallet = Wallet::FromRecordJson(text).value_or(Wallet{});
        // Experience and truck runs are not part of Wallet, so the same text is parsed once more
        // for them; an absent field counts as 0.
        const auto json = nlohmann::json::parse(text, nullptr, false);
        w.xp = json.value("xp", 0LL);
        w.truckRuns = json.value("truckTimes", 0LL);
        for (auto it = w.wallet.goods.begin(); it != w.wallet.goods.end();) {
            it = it->first == "Stone" || it->first == "Wood" ? std::next(it) : w.wallet.goods.erase(it);
        }
        return w;
    }
    // Takes the start by value, so the caller's copy can be reused for each kill. Unlike Wallet's
    // +=, it keeps a good that reaches 0, while Stored drops it, so a row must leave some of each
    // good it spends: 10 Stone with -2 gives 8.
    static BuildingWallet Plus(BuildingWallet w, const BuildingCase& c) {
        w.wallet.coins += c.coins;
        w.wallet.gems += c.gems;
        w.wallet.energy += c.energy;
        w.xp += c.xp;
        w.truckRuns += c.truckRuns;
        for (const auto& [name, count] : c.goods) {
            w.wallet.goods[name] += count;
        }
        return w;
    }
    // Reads the building row from the file and not from the manager. When the type is not found
    // the failure is recorded without stopping the test, and the caller gets a default state.
    game::BuildingStateStruct StoredBuilding(game::BuildingType type) {
        auto read = json::FromJson<game::BuildingRecordData>(fw::testdata::QueryText(
            dbFile, "SELECT state_data FROM state WHERE state_id = 'BuildingRecordState'"));
        if (read.ok()) {
            for (const auto& state : read.value().states) {
                if (state.Type_ == type) {
                    return state;
                }
            }
        }
        ADD_FAILURE() << "no stored building";
        return {};
    }

    void Tap(const BuildingCase& c) {
        game::MainSceneBuildingUiInfo* panel = nullptr;
        for (auto* tag : engine::Object::FindObjectsOfType<game::MainSceneBuildingTag>()) {
            // Keeps the panel found so far unless this tag has the wanted type, so the last match
            // wins and null means there was none.
            panel = tag->buildingType == c.type ? tag->uiInfo.get() : panel;
        }
        ASSERT_NE(panel, nullptr);
        for (int i = 0; i < 2; ++i) {
            // The count-down panel's rush is not a child button of the building's panel, so it is
            // called on its own control.
            if (std::string(c.button) == "countdownRush") {
                auto* control = countdown_.get();
                ASSERT_NE(control, nullptr);
                control->OnRushClick();
            } else {
                panel->ClickChildBtn(c.button);
            }
            // A frame runs between the two taps, so the second meets whatever the first has
            // already changed.
            StepFrames(1);
        }
        // Lets what the taps started play on before the caller reads the file.
        StepSeconds(0.5f);
    }
    void PlaceBuilding(const BuildingCase& c) {
        auto* panel = Building(c.type, c.level, c.work, c.upgrade);
        ASSERT_NE(panel, nullptr);
        // The horse ring gets the training activity; the other types, the truck and the silo
        // included, get feeding.
        buildings_->GetBuildingStateStruct(c.type)->NormalState.Type =
            static_cast<int>(c.type == game::BuildingType::HorseRing ? game::ActivityType::TrainRunning
                                                                   : game::ActivityType::FeedHorse);
        // StartProcess rebuilds the manager from the stored record, so a state left only in memory
        // would be lost there.
        buildings_->SaveData();
        if (std::string(c.button) == "countdownRush") {
            // Made once per test: StartProcess does not replace it, so the same control serves the
            // runs before and after each kill.
            auto* control = engine::GameObject::Create("CountDown")->AddComponent<game::BuildingCountDownControl>();
            control->BuildingType_ = c.type;
            control->ShowUI(false);
            countdown_ = engine::Ref<game::BuildingCountDownControl>(control);
        }
        StepFrames(1);
    }

    // Points into the engine's scene; DropHud destroys the object and clears this.
    engine::GameObject* hud_ = nullptr;
    std::unique_ptr<MoneyJournalDB> journal_;
    engine::Ref<game::BuildingCountDownControl> countdown_;
};

// Plays the action once without a kill to learn how many commits a run makes, then repeats it from
// the same start for each possible kill point, each time followed by an unlimited restart and
// another double tap.
TEST_P(MoneyBuildingTest, KilledAfterAnyCommitTheFileHoldsTheWholeActionOrNoneAndTheRetryPaysOnce) {
    const BuildingCase& c = GetParam();
    binder().Unbind<game::BuildingRecordStateModel>();
    binder().Bind<game::BuildingRecordStateModel>().ToSingleton();
    PlaceBuilding(c);
    const BuildingWallet start = Stored();
    // Both raw texts are kept, so each kill starts from the same wallet and the same building.
    const std::string startRecord = StoredRecord();
    const std::string startBuildings = fw::testdata::QueryText(
        dbFile, "SELECT state_data FROM state WHERE state_id = 'BuildingRecordState'");
    ASSERT_FALSE(c.done(StoredBuilding(c.type))) << "the start has the action to do";

    // The whole run: the double tap makes one action.
    StartProcess(-1);
    Tap(c);
    ASSERT_TRUE(c.done(StoredBuilding(c.type)));
    EXPECT_EQ(Stored(), Plus(start, c)) << "tapped twice, paid once";
    // Counts the whole process, its start included. With 2 commits the loop below tries 0, 1 and
    // 2: nothing stored, stored up to the first, and everything stored.
    const int commits = journal_->commits();
    ASSERT_GT(commits, 0);

    for (int kill = 0; kill <= commits; ++kill) {
        SCOPED_TRACE("killed after commit " + std::to_string(kill));
        fw::testdata::Exec(dbFile, "UPDATE state SET state_data = '" + startRecord +
                                       "' WHERE state_id = 'GameRecordState'");
        fw::testdata::Exec(dbFile, "UPDATE state SET state_data = '" + startBuildings +
                                       "' WHERE state_id = 'BuildingRecordState'");
        StartProcess(kill);
        Tap(c);
        // The stored building decides which wallet is expected. For RushWork, a building out of
        // Progress demands 495 gems and one still in Progress demands 500; any other pairing is
        // half an action.
        const bool done = c.done(StoredBuilding(c.type));
        EXPECT_EQ(Stored(), done ? Plus(start, c) : start) << "the file holds half an action";

        // The next start reads the file; the player taps again.
        StartProcess(-1);
        // If the action was stored before the kill, these taps must add nothing; if it was not,
        // they must make it once. Both ways end at the same sum.
        Tap(c);
        EXPECT_TRUE(c.done(StoredBuilding(c.type)));
        EXPECT_EQ(Stored(), Plus(start, c)) << "paid once after the restart";
    }
}

// Each row's done test looks at the one state its action moves. The rushes of work accept any
// state but Progress, while an upgrade rush must reach Finish and a started upgrade must reach
// Progress. The last lambda uses the row's name as the test's suffix, so names must be unique and
// without spaces.
INSTANTIATE_TEST_SUITE_P(
    Actions, MoneyBuildingTest,
    ::testing::Values(
        BuildingCase{"CollectTraining",
                     game::BuildingType::HorseRing,
                     1,
                     Status::Finish,
                     Status::Idle,
                     "workFinishBtn",
                     0,
                     0,
                     0,
                     20,
                     0,
                     {},
                     [](const game::BuildingStateStruct& s) { return s.NormalState.State == Status::Idle; }},
        // The truck's gift box holds 60 coins (the gift-box table below): they are part of the delivery.
        BuildingCase{"CollectTruck",
                     game::BuildingType::Truck,
                     1,
                     Status::Finish,
                     Status::Idle,
                     "workFinishBtn",
                     60,
                     0,
                     0,
                     0,
                     1,
                     {},
                     [](const game::BuildingStateStruct& s) { return s.NormalState.State == Status::Idle; }},
        // A cooling building's finished work goes back to idle at once on its panel.
        BuildingCase{
            "RushWork",
            game::BuildingType::FeedingHouse,
            1,
            Status::Progress,
            Status::Idle,
            "speedBtn",
            0,
            -5,
            0,
            0,
            0,
            {},
            [](const game::BuildingStateStruct& s) { return s.NormalState.State != Status::Progress; }},
        BuildingCase{
            "RushUpgrade",
            game::BuildingType::Silo,
            2,
            Status::Idle,
            Status::Progress,
            "speedBtn",
            0,
            -5,
            0,
            0,
            0,
            {},
            [](const game::BuildingStateStruct& s) { return s.UpgradeState.State == Status::Finish; }},
        BuildingCase{
            "RushCountDown",
            game::BuildingType::FeedingHouse,
            1,
            Status::Progress,
            Status::Idle,
            "countdownRush",
            0,
            -5,
            0,
            0,
            0,
            {},
            [](const game::BuildingStateStruct& s) { return s.NormalState.State != Status::Progress; }},
        BuildingCase{
            "StartUpgrade",
            game::BuildingType::Silo,
            1,
            Status::Idle,
            Status::Idle,
            "upBtn",
            -600,
            0,
            0,
            0,
            0,
            {{"Stone", -2}, {"Wood", -3}},
            [](const game::BuildingStateStruct& s) { return s.UpgradeState.State == Status::Progress; }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace moneytest
