// Collecting a building's timer: a finished one goes back to idle with one change to idle (which
// grants the upgrade's experience); an idle one changes nothing and signals nothing.
#include "game/map/tests/BuildingTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace buildingtest {

using RecoverStatus = game::BuildingState::Status;

// One row picks a timer (upgrade or work) and the state it starts in; idleSignals is the number of
// Finish to Idle changes expected over two collects together.
struct RecoverCase {
    const char* name;
    bool upgrade;
    RecoverStatus state;
    int idleSignals;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of RecoverCase.
// Failures then print the row's name instead of its raw bytes.
inline void PrintTo(const RecoverCase& c, std::ostream* out) {
    *out << c.name;
}

// The fixture base already brings in the GoogleTest class, so only the parameter interface is
// added.
class BuildingRecoverTest : public BuildingWorldTest, public ::testing::WithParamInterface<RecoverCase> {};

TEST_P(BuildingRecoverTest, OnlyAFinishedTimerSignalsItsReturnToIdle) {
    const RecoverCase& c = GetParam();
    game::BuildingStateStruct stable;
    stable.Type_ = game::BuildingType::Stable;
    stable.Level = 1;
    (c.upgrade ? stable.UpgradeState : stable.NormalState).State = c.state;
    buildings_->SetBuildingStateStruct(stable);
    buildings_->SaveData();
    int toIdle = 0;
    // Both signals take the same arguments, so one counter serves both. A signal from the timer
    // that is not under test would be counted as well and fail the row.
    auto count = [&toIdle](game::BuildingType, RecoverStatus from, RecoverStatus to) {
        toIdle += from == RecoverStatus::Finish && to == RecoverStatus::Idle ? 1 : 0;
    };
    buildings_->BuildingUpgradeStateChageSignal.AddListener(count);
    buildings_->BuildingMiniGameStateChageSignal.AddListener(count);
    // The second collect meets a timer that is already idle. For FinishedWork the first pass adds
    // 1 and the second 0, so the total stays 1.
    for (int i = 0; i < 2; ++i) {
        if (c.upgrade) {
            buildings_->DoUpgradeRecover(game::BuildingType::Stable);
        } else {
            // No activity is named here; the building's type is enough to bring its work back to
            // idle.
            buildings_->DoMiniGameRecover(game::BuildingType::Stable, game::ActivityType::None);
        }
    }
    EXPECT_EQ(toIdle, c.idleSignals);
    const auto stored = Find(StoredRecord(), game::BuildingType::Stable);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ((c.upgrade ? stored->UpgradeState : stored->NormalState).State, RecoverStatus::Idle);
    EXPECT_EQ(stored->Level, 1) << "collecting changes no level";
}

// The last argument turns each row's name into the test's suffix, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Timers, BuildingRecoverTest,
                         ::testing::Values(RecoverCase{"IdleUpgrade", true, RecoverStatus::Idle, 0},
                                           RecoverCase{"FinishedUpgrade", true, RecoverStatus::Finish, 1},
                                           RecoverCase{"IdleWork", false, RecoverStatus::Idle, 0},
                                           RecoverCase{"FinishedWork", false, RecoverStatus::Finish, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace buildingtest
