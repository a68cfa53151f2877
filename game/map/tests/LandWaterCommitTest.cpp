// Watering a dry plot is one player action: the water it takes and the watered plot reach the file
// in one commit, so a kill after any commit, or a refused commit, never leaves the water taken
// with the plot still dry.

#include "game/map/tests/LandTestSupport.h"

#include "game/core/GameRecordStateModel.h"
#include "testing/money/MoneyJournalDB.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::LandState;

class LandWaterCommitTest : public landtest::LandWorldTest {
protected:
    // Every record the watering writes goes to `to`.
    void Route(fw::IGameDB* to) {
        auto shared = inject::NonOwning<fw::IGameDB>(to);
        record()._gameDB = shared;
        save()._gameDB = shared;
    }
    // A start from what the file holds, with 12 water stored and a dry plot; its key.
    std::string StartWithADryPlot() {
        Route(db.get());
        record().Load();
        land_->ForceReset();
        goods_->GetGoods()["Water"].count = 12;
        record().SaveState();
        game::LandDataManager::foceLandWater() = true;
        Check();
        for (const game::LandStruct& plot : land_->LandDatas()) {
            if (plot.State == LandState::Water) {
                return plot.LandKey();
            }
        }
        ADD_FAILURE() << "no plot dried out";
        return {};
    }
    int StoredWater() { return Reloaded()._GameGoods.at("Water").count; }
};

TEST_F(LandWaterCommitTest, AWateringKilledAfterAnyCommitStoresTheWaterTakenOnlyWithTheWateredPlot) {
    StartLand(1);
    record().SetData("EnableFieldDry", true);
    for (int kill = 0; kill <= 2; ++kill) {
        SCOPED_TRACE("killed after commit " + std::to_string(kill));
        const std::string key = StartWithADryPlot();
        ASSERT_FALSE(key.empty());
        ASSERT_EQ(StoredWater(), 12);
        ASSERT_EQ(StoredState(StoredLand(), key), LandState::Water);

        moneytest::MoneyJournalDB journal(*db);
        journal.set_killAfterSaves(kill);
        Route(&journal);
        land_->DoWaterLand(Plot(key));
        Route(db.get());
        const bool killed = journal.killed();
        const int commits = journal.commits();

        const int water = StoredWater();
        const LandState state = StoredState(StoredLand(), key);
        if (state == LandState::Normal) {
            EXPECT_EQ(water, 7) << "a watered plot is stored with the 5 water it took";
        } else {
            EXPECT_EQ(state, LandState::Water);
            EXPECT_EQ(water, 12) << "a plot still dry is stored with its water untouched";
        }
        if (!killed) {
            EXPECT_EQ(state, LandState::Normal);
            EXPECT_EQ(commits, 1) << "one press, one commit";
        }
    }
}

TEST_F(LandWaterCommitTest, AWateringTheFileRefusesLeavesThePlotDryAndTheWaterHeld) {
    StartLand(1);
    record().SetData("EnableFieldDry", true);
    const std::string key = StartWithADryPlot();
    ASSERT_FALSE(key.empty());

    moneytest::MoneyJournalDB journal(*db);
    journal.set_diskFull(true);
    Route(&journal);
    EXPECT_FALSE(land_->DoWaterLand(Plot(key)));
    Route(db.get());

    EXPECT_EQ(Count("Water"), 12) << "memory holds what the file holds";
    EXPECT_EQ(Plot(key).State, LandState::Water);
    EXPECT_EQ(StoredWater(), 12);
    EXPECT_EQ(StoredState(StoredLand(), key), LandState::Water);
}

} // namespace
