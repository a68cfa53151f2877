// Starting a training from the skill popup: a horse whose satisfaction is used up keeps its power
// and nothing starts; otherwise the power is taken once and the training starts.
#include "game/core/GameAssetsControl.h"
#include "game/map/BuildingRecordStateModel.h"
#include "game/progress/hud/tests/SatisfactionTestSupport.h"
#include "game/training/TrainingSkillPopup.h"
#include "runtime/engine/core/GameObject.h"
#include "testing/money/MoneyJournalDB.h"
#include "testing/money/MoneyLedger.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace skillpopuptest {

// Starts trainings from the popup and compares what was paid with what was started, first in the
// live record and then in the database file. The table holds one level 1 row per section: Stamina
// uses the running one, with 75 minutes and 6 power, and Speed the rider one, with 7 power. Table,
// building levels and power must be set before InitUI, which reads the cost and time that
// StartTraining then acts on. The last test also puts a journal between the models and the
// database to cut the saving off at chosen commits.
const char* kSkillPopupActivities = "Horse Stamina Activity (running)\n"
                                    "Building level,Minutes,Skill,XP,Power\n"
                                    "1,75,10,12,6\n"
                                    "\n"
                                    "Horse Run Activity (rider)\n"
                                    "Building level,Minutes,Skill,XP,Power\n"
                                    "1,4,11,13,7\n"
                                    "\n";

class SkillPopupTest : public satisfactiontest::SatisfactionWorldTest {
protected:
    void SetUp() override {
        SatisfactionWorldTest::SetUp();
        game::GameAssetsControl::InitGLD("activities", kSkillPopupActivities, "");
        // Both buildings stand at level 1 to match the table's rows; Stamina belongs to the ring
        // and Speed to the riding center.
        for (auto [type, level] : {std::pair{game::BuildingType::HorseRing, 1}, std::pair{game::BuildingType::RidingCenter, 1}}) {
            game::BuildingStateStruct state;
            state.Type_ = type;
            state.Level = level;
            buildings_->SetBuildingStateStruct(state);
        }
        record().set_horsePower(20);
        record().set_riderPower(20);
        record().SaveState();
    }
    // Each call makes a new popup, but all of them count into the same started_, so later
    // expectations in a test include earlier starts.
    game::TrainingSkillPopup& Popup(game::RoleSkillType skill) {
        auto* popup = engine::GameObject::Create("TrainingSkillPopup")->AddComponent<game::TrainingSkillPopup>();
        popup->_onStartTraining = [this] { ++started_; };
        popup->InitUI(skill);
        return *popup;
    }
    int started_ = 0;
};

TEST_F(SkillPopupTest, UsedUpSatisfactionKeepsTheHorsePower) {
    EnabledManager(0);
    game::TrainingSkillPopup& popup = Popup(game::RoleSkillType::Stamina);
    EXPECT_EQ(popup._powerCostInt, 6);
    EXPECT_EQ(game::TrainingSkillPopup::DurationText(popup._time), "01:15:00");
    popup.StartTraining();
    EXPECT_EQ(started_, 0);
    EXPECT_EQ(record().horsePower(), 20) << "no power is taken for a training that cannot start";

    // Satisfaction is still 0 here. The rider pays from a separate power, 20 - 7 = 13, and the
    // horse's 20 stays as it was.
    game::TrainingSkillPopup& rider = Popup(game::RoleSkillType::Speed);
    rider.StartTraining();
    EXPECT_EQ(started_, 1) << "the rider's training needs no satisfaction";
    EXPECT_EQ(record().riderPower(), 13);
    EXPECT_EQ(record().horsePower(), 20);
}

TEST_F(SkillPopupTest, SatisfiedHorsePaysOnceAndStarts) {
    EnabledManager(50);
    Popup(game::RoleSkillType::Stamina).StartTraining();
    EXPECT_EQ(started_, 1);
    // 20 less the running row's 6.
    EXPECT_EQ(record().horsePower(), 14);

    // 3 is below the price of 6. The count stays at 1 from the first popup, and the power must not
    // go negative or be partly taken.
    record().set_horsePower(3);
    record().SaveState();
    Popup(game::RoleSkillType::Stamina).StartTraining();
    EXPECT_EQ(started_, 1) << "short of power nothing starts";
    EXPECT_EQ(record().horsePower(), 3);
}

// Killed after every commit of the start, tapped twice: the power and the ring's timer are stored
// together, so a restart never finds the power taken for a training that did not start.
TEST_F(SkillPopupTest, KilledAfterAnyCommitThePowerAndTheTimerAreStoredTogether) {
    EnabledManager(50);
    // A singleton, so that route below reaches the same model at each GetInstance.
    binder().Bind<game::BuildingRecordStateModel>().ToSingleton();
    buildings_->Init(true);
    game::BuildingStateStruct ring;
    ring.Type_ = game::BuildingType::HorseRing;
    ring.Level = 1;
    // Keeps the stored record with 20 power as text, so that each round can put back exactly this
    // state after an earlier round has paid.
    const std::string startRecord = [&] {
        record().set_horsePower(20);
        record().SaveState();
        return fw::testdata::QueryText(dbFile,
                                       "SELECT state_data FROM state WHERE state_id = 'GameRecordState'");
    }();
    // Reads the database file and not the live objects, since the file is what a restart would
    // find. A wallet that cannot be read becomes -1, which matches no accepted pair; building data
    // that cannot be read counts as idle.
    auto stored = [&] {
        const auto wallet = moneytest::Wallet::FromRecordJson(fw::testdata::QueryText(
            dbFile, "SELECT state_data FROM state WHERE state_id = 'GameRecordState'"));
        auto read = json::FromJson<game::BuildingRecordData>(fw::testdata::QueryText(
            dbFile, "SELECT state_data FROM state WHERE state_id = 'BuildingRecordState'"));
        bool busy = false;
        for (const auto& state : read.ok() ? read.value().states : std::vector<game::BuildingStateStruct>{}) {
            busy = busy || (state.Type_ == game::BuildingType::HorseRing &&
                            state.NormalState.State == game::BuildingState::Status::Progress);
        }
        return std::make_pair(wallet ? wallet->horsePower : -1, busy);
    };
    // Points both models at one database so that their saves pass through the same journal. The
    // pointer is not owned, so its target must outlive the route.
    auto route = [&](fw::IGameDB* to) {
        auto shared = inject::NonOwning<fw::IGameDB>(to);
        record()._gameDB = shared;
        binder().GetInstance<game::BuildingRecordStateModel>()->_gameDB = shared;
    };
    for (int kill = 0; kill <= 3; ++kill) {
        SCOPED_TRACE("killed after commit " + std::to_string(kill));
        // The reset goes to the real database, which keeps its saves out of the journal's count.
        route(db.get());
        fw::testdata::Exec(dbFile, "UPDATE state SET state_data = '" + startRecord +
                                       "' WHERE state_id = 'GameRecordState'");
        // The row was changed by direct SQL, so the live record has to be loaded again or it would
        // keep the last round's power.
        record().Load();
        buildings_->SetBuildingStateStruct(ring);
        buildings_->SaveData();
        ASSERT_EQ(stored(), std::make_pair(20LL, false));
        moneytest::MoneyJournalDB journal(*db);
        journal.set_killAfterSaves(kill);
        route(&journal);
        game::TrainingSkillPopup& popup = Popup(game::RoleSkillType::Stamina);
        popup.StartTraining();
        // A second tap on the same popup. Paying twice would leave 8, which neither accepted pair
        // allows.
        popup.StartTraining();
        StepFrames(1);
        const auto after = stored();
        // Either nothing happened or everything did. 14 and idle would be power lost for nothing,
        // and 20 and busy a free training.
        EXPECT_TRUE(after == std::make_pair(20LL, false) || after == std::make_pair(14LL, true))
            << "power " << after.first << (after.second ? ", busy" : ", idle");
        // A round that the journal did not cut has no excuse for staying at 20.
        if (!journal.killed()) {
            EXPECT_EQ(after, std::make_pair(14LL, true)) << "paid once, the timer started";
        }
        // The journal ends with this round, so both models must leave it before it is destroyed.
        route(db.get());
    }
}

} // namespace skillpopuptest
