// The map's mission-popup routine after missions become claimable: the daily-mission dialog at once
// or over the mission popup (once per player), the cleaning centre's tip and focus when the first
// story cluster is finished, and the routine's flag cleared at its end.
#include "game/map/MainSceneBuildingTag.h"
#include "game/map/tests/MapFlowSupport.h"
#include "game/progress/missions/ComMissionPopup.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/ui/ComDialogPopup.h"
#include "game/ui/ComPopupBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mapflowtest {

namespace {

// The cases hand the map a list of claimable missions made here, let its mission-popup routine
// run, and read back which popups are open and which building types the camera was asked to focus.
// Missions are written to the record as well as passed in, since the two play different parts: the
// record holds the player's whole state, the argument what has just become claimable. The shared
// fixture starts the map and clears the stage first, so whatever is seen afterwards stems from the
// routine.
game::MissionData MissionPopMission(const std::string& id, int typeIndex, game::MissionStatus status,
                                    const std::string& cluster = "NA") {
    game::MissionData mission;
    mission.id = id;
    mission.typeIndex = typeIndex;
    mission.status = status;
    mission.cluster = cluster;
    game::TaskData task;
    task.missionType = game::MissionType::CompleteScene;
    task.activity = game::ActivityType::FeedHorse;
    mission.taskList.push_back(task);
    return mission;
}

// The names keep the order of the manager's list, and the cases rely on it to tell which popup
// came first.
std::vector<std::string> MissionPopOpenPopups() {
    std::vector<std::string> names;
    for (game::ComPopupBase* popup : game::ComPopupManager::Instance()->existPopupList()) {
        names.push_back(popup->popupName());
    }
    return names;
}

} // namespace

class MapMissionPopTest : public MapWorldTest {
protected:
    void SetUp() override {
        MapWorldTest::SetUp();
        // Set before StartMap, so the map's start-up already runs with the map as the current
        // scene.
        global_->set_CurSceneID(studio::MirraSceneID::Map);
        StartMap(13);
        CloseAllPopups();
        // Subscribed after the start-up, so focused_ holds only requests made during a case. The
        // subscription is scoped and needs no unsubscribing in TearDown.
        focus_ = game::MainSceneBuildingTag::centerCameraEvent().SubscribeScoped(
            [this](game::BuildingType type) { focused_.push_back(type); });
    }
    void CloseAllPopups() {
        for (game::ComPopupBase* popup : game::ComPopupManager::Instance()->existPopupList()) {
            popup->CloseWithoutAnimation();
        }
        // Frames for the closed popups to leave the list before a case reads it.
        StepFrames(2);
    }
    // Type index 1 marks the daily missions here; the cluster cases use 0 and so never bring up
    // the daily dialog. With both in Claim status, no daily mission is left unfinished.
    void AllDailyClaimable() {
        record().missionDatas() = {MissionPopMission("D1", 1, game::MissionStatus::Claim),
                                   MissionPopMission("D2", 1, game::MissionStatus::Claim)};
    }
    // Starts the routine and gives it half a second; a flag still set after that would mean it is
    // stuck waiting.
    void RunRoutine(const std::vector<game::MissionData>& claimable) {
        map_->CheckAllDailyMissonComplete(claimable);
        StepSeconds(0.5f);
        EXPECT_FALSE(map_->isWaitMissionPop) << "the routine ended";
    }
    base::Subscription focus_;
    std::vector<game::BuildingType> focused_;
};

// The first run opens the mission popup with the dialog after it and stores the key. The second
// run finds the key and opens the mission popup alone.
TEST_F(MapMissionPopTest, WithNothingOpenTheDialogPlaysOverTheMissionPopupOncePerPlayer) {
    AllDailyClaimable();
    RunRoutine(record().missionDatas());
    EXPECT_EQ(MissionPopOpenPopups(),
              (std::vector<std::string>{game::ComMissionPopup::kTemplatePath, game::ComDialogPopup::kTemplatePath}));
    ASSERT_NE(game::ComDialogPopup::curDialogPop(), nullptr);
    EXPECT_EQ(game::ComDialogPopup::curDialogPop()->dialogName(), "Dialog_35");

    // The next start reads that the dialog has played.
    EXPECT_NE(goodstest::GoodsWorldTest::StoredRecord().find(game::MainSceneManager::kDailyDialogShownKey), std::string::npos);

    CloseAllPopups();
    RunRoutine(record().missionDatas());
    EXPECT_EQ(MissionPopOpenPopups(), std::vector<std::string>{game::ComMissionPopup::kTemplatePath})
        << "the mission popup opens again, the dialog does not";
}

TEST_F(MapMissionPopTest, OverAnOpenPopupTheDialogPlaysAtOnce) {
    AllDailyClaimable();
    game::ComPopupManager::Instance()->ShowPopupWithBase("MapFlow/A");
    StepFrames(1);
    EXPECT_TRUE(map_->CanShowDirectlyDialog_35());
    // Called directly and not through RunRoutine, because the popups must be looked at after one
    // frame, before the routine is through.
    map_->CheckAllDailyMissonComplete(record().missionDatas());
    StepFrames(1);
    const std::vector<std::string> open = MissionPopOpenPopups();
    // At least two, since only the first two positions matter here.
    ASSERT_GE(open.size(), 2u);
    EXPECT_EQ(open[0], "MapFlow/A") << "the dialog did not wait for it to close";
    EXPECT_EQ(open[1], game::ComDialogPopup::kTemplatePath);
    StepSeconds(0.5f);
    EXPECT_FALSE(map_->isWaitMissionPop);
}

TEST_F(MapMissionPopTest, TheMissionPopupOnTopLetsTheDialogOpenAtOnce) {
    // With an empty stage the answer is no; the mission popup alone turns it to yes, as any plain
    // popup does in the case before.
    EXPECT_FALSE(map_->CanShowDirectlyDialog_35()) << "nothing open: the dialog waits for the mission popup";
    game::UiMissionControl::instance()->ShowMissionPopup();
    StepFrames(1);
    EXPECT_TRUE(map_->CanShowDirectlyDialog_35());
}

// `finished` fills the record's list of finished clusters, and each name in `claimableClusters`
// becomes one claimable mission of that cluster, so a repeated name gives several missions.
struct MapMissionPopClusterCase {
    const char* name;
    std::vector<std::string> finished;
    std::vector<std::string> claimableClusters;
    bool tip;
};

class MapMissionPopClusterTest : public MapMissionPopTest,
                                 public ::testing::WithParamInterface<MapMissionPopClusterCase> {};

// Both conditions must hold: NC1 is finished, and one of its missions is among those claimable
// now. With NC1 finished but only NC2 claimable, neither the tip nor the focus comes.
TEST_P(MapMissionPopClusterTest, TheWashTipAndFocusFollowTheFirstClusterFinished) {
    const MapMissionPopClusterCase& c = GetParam();
    record().finishedStoryList() = c.finished;
    std::vector<game::MissionData> claimable;
    for (const std::string& cluster : c.claimableClusters) {
        claimable.push_back(MissionPopMission("N" + cluster, 0, game::MissionStatus::Claim, cluster));
    }
    record().missionDatas() = claimable;
    RunRoutine(claimable);
    const std::vector<std::string> open = MissionPopOpenPopups();
    // The lists are compared whole, so two claimable NC1 missions must still give one tip and one
    // focus.
    EXPECT_EQ(open, c.tip ? std::vector<std::string>{game::MainSceneManager::kWashTipPopup}
                          : std::vector<std::string>{});
    EXPECT_EQ(focused_, c.tip ? std::vector<game::BuildingType>{game::BuildingType::CleaningCenter}
                              : std::vector<game::BuildingType>{});
}

INSTANTIATE_TEST_SUITE_P(
    Clusters, MapMissionPopClusterTest,
    ::testing::Values(MapMissionPopClusterCase{"FirstFinished", {"NC1"}, {"NC1"}, true},
                      MapMissionPopClusterCase{"FirstAmongOthers", {"NC2", "NC1"}, {"NC2", "NC1", "NC1"}, true},
                      MapMissionPopClusterCase{"NoneFinished", {}, {"NC1"}, false},
                      MapMissionPopClusterCase{"OtherFinished", {"NC2"}, {"NC2"}, false},
                      MapMissionPopClusterCase{"FinishedEarlierNotClaimedNow", {"NC1"}, {"NC2"}, false},
                      MapMissionPopClusterCase{"NothingClaimable", {"NC1"}, {}, false}),
    [](const ::testing::TestParamInfo<MapMissionPopClusterCase>& info) { return std::string(info.param.name); });

} // namespace mapflowtest
