// A building the scripted run finds busy is made idle as a player who comes back later finds it: the
// clock moves on by the whole days its timer still needs (a set-up the next start reads), and what
// finished is collected on the map by a tap: a training by the panel's collect button, an upgrade by
// the building itself. A building already idle is left as it is.
#include "app/ScriptedPlayer.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/MainSceneContent.h"
#include "game/map/tests/MapFlowSupport.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "studio/ui/MirraUISignals.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::BuildingType;
using Status = game::BuildingState::Status;

class IdleHost : public engine::MonoBehaviour {
    HF_COMPONENT(IdleHost, "makebuildingidletest::IdleHost")
};

struct IdleCase {
    const char* name;
    BuildingType building;
    const char* called;
    // The running timer and how long it still runs (none: the building is idle).
    bool work;
    bool upgrade;
    double hoursLeft;
    int daysMoved;
    int levelAfter;
    // The log line of the tap that collected what finished (none: nothing to collect).
    const char* collectTap;
};

void PrintTo(const IdleCase& c, std::ostream* os) {
    *os << c.name;
}

class MakeBuildingIdleTest : public mapflowtest::MapWorldTest,
                             public ::testing::WithParamInterface<IdleCase> {
protected:
    void StartMap() {
        binder().Bind<studio::MirraUIButtonClickSignal>().ToSingleton();
        global_->set_CurSceneID(studio::MirraSceneID::Map);
        record().set_FlowStep(13);
        map_ = engine::GameObject::Create("SceneManager")->AddComponent<game::MainSceneManager>();
        engine::GameObject::Create("Farm")->AddComponent<game::MainSceneContent>();
        StepSeconds(1.0f);
    }
    std::string LogText() {
        std::string text;
        for (const hftest::LogCapture::Line& line : log().Lines()) {
            text += line.message + "\n";
        }
        return text;
    }
};

TEST_P(MakeBuildingIdleTest, TheClockMovesOnAndWhatFinishedIsCollectedByATap) {
    const IdleCase& c = GetParam();
    game::BuildingStateStruct state;
    state.Type_ = c.building;
    state.Level = 1;
    const base::DateTime end = record().nowTime() + base::TimeSpan::FromHours(c.hoursLeft);
    if (c.work) {
        state.NormalState.State = Status::Progress;
        if (c.building == BuildingType::HorseRing) {
            state.NormalState.Type = static_cast<int>(game::ActivityType::TrainRunning);
        }
        state.NormalState.CountDownEndTime = end;
    }
    if (c.upgrade) {
        state.UpgradeState.State = Status::Progress;
        state.UpgradeState.CountDownEndTime = end;
    }
    buildings_->SetBuildingStateStruct(state);
    buildings_->SaveData();
    StartMap();
    const int offsetBefore = record().timeOffset();

    auto* host = engine::GameObject::Create("Player")->AddComponent<IdleHost>();
    bool ended = false;
    auto run = [](BuildingType building, std::string called, bool* done) -> engine::Routine {
        engine::Routine idle = app::ScriptedPlayer::MakeBuildingIdle(static_cast<int>(building), called);
        co_yield std::move(idle);
        *done = true;
    };
    host->StartCoroutine(run(c.building, c.called, &ended));
    StepSeconds(15.0f);

    ASSERT_TRUE(ended);
    EXPECT_FALSE(app::ScriptedPlayer::Failed()) << LogText();
    EXPECT_EQ(Reloaded().intKeyValueDic["timeOffsetKey"] - offsetBefore, c.daysMoved * 24 * 3600)
        << "the next start reads the moved clock";
    EXPECT_EQ(State(c.building).NormalState.State, Status::Idle);
    EXPECT_EQ(State(c.building).UpgradeState.State, Status::Idle);
    EXPECT_EQ(State(c.building).Level, c.levelAfter);
    if (c.collectTap != nullptr) {
        EXPECT_TRUE(log().Contains(c.collectTap)) << LogText();
        const std::optional<game::BuildingStateStruct> stored = Find(StoredRecord(), c.building);
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->NormalState.State, Status::Idle) << "the collected work is stored";
        EXPECT_EQ(stored->UpgradeState.State, Status::Idle) << "the collected upgrade is stored";
        EXPECT_EQ(stored->Level, c.levelAfter);
    }
    if (c.daysMoved == 0) {
        EXPECT_FALSE(log().Contains("ScriptedPlayer: direct call")) << LogText();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Buildings, MakeBuildingIdleTest,
    ::testing::Values(
        IdleCase{"ARunningTraining", BuildingType::HorseRing, "horse ring", true, false, 0.5, 1, 1,
                 "ScriptedPlayer: tap the panel button \"workFinishBtn\""},
        IdleCase{"AStableResting", BuildingType::Stable, "stable", true, false, 0.2, 1, 1, nullptr},
        IdleCase{"AnUpgradeOfMoreThanTwoDays", BuildingType::CleaningCenter, "cleaning centre", false, true,
                 60.0, 3, 2, "ScriptedPlayer: tap the cleaning centre to collect its upgrade on the map"},
        IdleCase{"AnIdleRing", BuildingType::HorseRing, "horse ring", false, false, 0.0, 0, 1, nullptr}),
    [](const ::testing::TestParamInfo<IdleCase>& info) { return std::string(info.param.name); });

} // namespace
