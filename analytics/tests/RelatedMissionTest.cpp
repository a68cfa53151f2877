// Which mission an analytics event belongs to, and the decision points asked while no campaign
// engine runs.
#include "analytics/CampaignManager.h"
#include "game/core/analytics/GameDDNAManager.h"
#include "game/core/MissionData.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace analyticstest {

using game::ActivityType;
using game::BuildingType;
using game::MissionData;
using game::MissionStatus;
using game::MissionType;
using game::TaskData;

// The defaults leave a criterion unset: activity None, building None, level -1. A wanted task and
// a listed one built from the same arguments therefore agree on all of these fields, while status
// None marks a task as still open.
TaskData MakeTask(MissionType type, ActivityType activity = ActivityType::None,
                  BuildingType building = BuildingType::None, int level = -1,
                  MissionStatus status = MissionStatus::None) {
    TaskData task;
    task.missionType = type;
    task.activity = activity;
    task.buildingType = building;
    task.competitionLevel = level;
    task.status = status;
    return task;
}

// Takes the tasks by value and moves them in, so the mission owns its list. With the default
// status None the mission counts as in progress; passing Claim makes one the lookup has to pass
// over.
MissionData MakeMission(const std::string& id, std::vector<TaskData> tasks,
                        MissionStatus status = MissionStatus::None) {
    MissionData mission;
    mission.id = id;
    mission.taskList = std::move(tasks);
    mission.status = status;
    return mission;
}

using RelatedMissionTest = hftest::EngineFixture;

// Runs six wanted tasks against one fixed list of four missions. Three have a match and three
// differ from the listed tasks in just one respect, which shows that type, activity, building and
// level all take part in the comparison.
TEST_F(RelatedMissionTest, TheFirstOpenMatchingTaskOfAMissionInProgressIsFound) {
    std::vector<MissionData> missions = {
        MakeMission("N1", {MakeTask(MissionType::CompleteScene, ActivityType::FeedHorse)},
                    MissionStatus::Claim),
        MakeMission("N2", {MakeTask(MissionType::CompleteScene, ActivityType::FeedHorse, BuildingType::None,
                                    -1, MissionStatus::Complete),
                           MakeTask(MissionType::UpgradeBuilding, ActivityType::None, BuildingType::Stable)}),
        MakeMission("D3", {MakeTask(MissionType::CompleteScene, ActivityType::FeedHorse),
                           MakeTask(MissionType::Competition, ActivityType::None, BuildingType::None, 4)}),
        MakeMission("G4", {MakeTask(MissionType::Competition, ActivityType::None, BuildingType::None, 5)}),
    };
    auto* manager = game::GameDDNAManager::Instance();
    // The source hands out a pointer to the local vector instead of a copy. The address comparison
    // at the end of the loop depends on that, and the vector must stay unchanged while lookups
    // run.
    manager->set_MissionSource([&missions] { return &missions; });
    struct Case {
        const char* what;
        TaskData wanted;
        const char* missionId; // nullptr: none
        // Position in the found mission's taskList; not read when missionId is null.
        int taskIndex;
    };
    // Traced through the list: feeding passes N1 (status Claim) and N2's task 0 (Complete) and
    // lands on D3's task 0. N2 itself is still in progress, so its second task answers the Stable
    // case with index 1. Level 5 passes D3's level 4 and reaches G4.
    const std::vector<Case> cases = {
        {"activity: skips a claimable mission and a completed task",
         MakeTask(MissionType::CompleteScene, ActivityType::FeedHorse), "D3", 0},
        {"building", MakeTask(MissionType::UpgradeBuilding, ActivityType::None, BuildingType::Stable), "N2",
         1},
        {"competition level", MakeTask(MissionType::Competition, ActivityType::None, BuildingType::None, 5),
         "G4", 0},
        {"same type, other building",
         MakeTask(MissionType::UpgradeBuilding, ActivityType::None, BuildingType::Silo), nullptr, 0},
        {"same activity, other type", MakeTask(MissionType::EnterScene, ActivityType::FeedHorse), nullptr, 0},
        {"competition level of no open task",
         MakeTask(MissionType::Competition, ActivityType::None, BuildingType::None, 9), nullptr, 0},
    };
    for (const Case& c : cases) {
        // Reset for each case, so a callback that never comes shows as 0 calls and can't be hidden
        // by the previous case's result.
        int calls = 0;
        const MissionData* foundMission = nullptr;
        const TaskData* foundTask = nullptr;
        manager->FindRelatedMissionByTask(
            [&](const MissionData* mission, const TaskData* task) {
                ++calls;
                foundMission = mission;
                foundTask = task;
            },
            &c.wanted);
        // The callback is due exactly once even when nothing matches; it then receives two null
        // pointers.
        EXPECT_EQ(calls, 1) << c.what;
        if (c.missionId == nullptr) {
            EXPECT_EQ(foundMission, nullptr) << c.what;
            EXPECT_EQ(foundTask, nullptr) << c.what;
            continue;
        }
        // ASSERT rather than EXPECT: the next checks dereference the mission, so the test has to
        // stop here on null.
        ASSERT_NE(foundMission, nullptr) << c.what;
        EXPECT_EQ(foundMission->id, c.missionId) << c.what;
        // Compares addresses, not contents. The callback must receive the element inside the
        // mission's own list; a copy, or the wanted task handed back, would fail.
        EXPECT_EQ(foundTask, &foundMission->taskList[static_cast<std::size_t>(c.taskIndex)]) << c.what;
    }
}

// Four lookups without an explicit task step through the combinations: no source and no task, task
// only, source and task, source only. Only the third has both a task to look for and a list to
// search, so only it yields "N7".
TEST_F(RelatedMissionTest, WithoutATaskTheCurrentTaskIsLookedUpAndWithoutEitherTheActionGetsNone) {
    std::vector<MissionData> missions = {
        MakeMission("N7", {MakeTask(MissionType::BuyGirlClothes)}),
    };
    auto* manager = game::GameDDNAManager::Instance();
    std::vector<std::string> found;
    auto record = [&found](const MissionData* mission, const TaskData*) {
        found.push_back(mission ? mission->id : "none");
    };
    manager->FindRelatedMissionByTask(record);
    const TaskData bought = MakeTask(MissionType::BuyGirlClothes);
    // The manager is given the address of a local, so the task has to outlive the lookups that use
    // it; it is cleared again before the last one.
    manager->set_curTask(&bought);
    manager->FindRelatedMissionByTask(record);
    manager->set_MissionSource([&missions] { return &missions; });
    manager->FindRelatedMissionByTask(record);
    manager->set_curTask(nullptr);
    manager->FindRelatedMissionByTask(record);
    EXPECT_EQ(found, (std::vector<std::string>{"none", "none", "N7", "none"}));
}

// Both requests return false, yet each still calls back with the campaign it was given, so a
// caller waiting on the callback can go on. The null campaign is answered with null and leaves no
// record, which is why Requests() holds one entry after two calls.
TEST_F(RelatedMissionTest, ADecisionPointIsRefusedWithoutAnAnswerAndRecorded) {
    auto* campaigns = analytics::CampaignManager::Instance();
    auto campaign = std::make_shared<analytics::BaseCampaign>("Store A/B Testing Decision Point");
    std::vector<std::shared_ptr<analytics::BaseCampaign>> answered;
    auto callback = [&answered](std::shared_ptr<analytics::BaseCampaign> c) { answered.push_back(c); };
    EXPECT_FALSE(campaigns->RequestDecisionPoint(campaign, callback, false));
    EXPECT_FALSE(campaigns->RequestDecisionPoint(nullptr, callback, true));
    // The indexed reads below need both answers to be there, so a shorter list ends the test here.
    ASSERT_EQ(answered.size(), 2u);
    EXPECT_EQ(answered[0], campaign);
    EXPECT_FALSE(campaign->HasResponse());
    EXPECT_EQ(answered[1], nullptr);
    ASSERT_EQ(campaigns->Requests().size(), 1u);
    EXPECT_EQ(campaigns->Requests()[0].decisionPoint, "Store A/B Testing Decision Point");
    EXPECT_TRUE(campaigns->Requests()[0].parameters.is_null());
}

} // namespace analyticstest
