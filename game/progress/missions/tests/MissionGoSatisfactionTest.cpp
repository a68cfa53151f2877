// A task's go button and the horse's mood: a competition, a free ride or a training with a sad
// horse opens the satisfaction tip instead, and choosing to go leads to the map and a care building.
#include "game/core/GameGlobalData.h"
#include "game/progress/hud/SatisfactionTipPopup.h"
#include "game/progress/hud/tests/SatisfactionTestSupport.h"
#include "game/progress/missions/ComMissionPopup.h"
#include "game/ui/ComPopupManager.h"

#include <gtest/gtest.h>

namespace missiontest {

using game::BuildingType;
using game::MissionType;
using studio::MirraSceneID;

// Every press starts from the Dress scene with the ring and the trail built, which leaves the
// horse's mood as what decides between entering the destination and opening the tip. Requested
// scenes are only recorded, in entered_.
class MissionGoMoodTest : public satisfactiontest::SatisfactionWorldTest {
protected:
    void SetUp() override {
        SatisfactionWorldTest::SetUp();
        global_ = std::make_shared<game::GameGlobalData>(binder().GetInstance<game::GameRecordStateModel>());
        global_->buildingSceneDic[BuildingType::HorseRing] = MirraSceneID::Training;
        global_->buildingSceneDic[BuildingType::TrailRiding] = MirraSceneID::FreeRide;
        for (BuildingType type : {BuildingType::HorseRing, BuildingType::TrailRiding}) {
            game::BuildingStateStruct state;
            state.Type_ = type;
            state.Level = 1;
            buildings_->SetBuildingStateStruct(state);
        }
        scenes_->cur = MirraSceneID::Dress;
    }
    void TearDown() override {
        global_.reset();
        SatisfactionWorldTest::TearDown();
    }
    void Go(MissionType type, game::ActivityType activity = game::ActivityType::None) {
        global_->set_CurSceneID(MirraSceneID::Dress);
        game::TaskData task;
        task.id = "go";
        task.missionType = type;
        task.activity = activity;
        game::MissionData mission;
        mission.id = "D9";
        mission.taskList.push_back(task);
        game::MissionGoContext context;
        context.globalData = global_;
        context.buildings = engine::Ref<game::BuildingStateManager>(buildings_);
        context.enterScene = [this](MirraSceneID id) { entered_.push_back(id); };
        game::ComMissionPopup::ProcessGoBtn(mission, task, context);
    }
    // Gives the first open satisfaction tip, or null when there is none. The test looks it up
    // again after each press, since the earlier one has been closed.
    game::SatisfactionTipPopup* OpenTip() {
        for (game::ComPopupBase* popup : game::ComPopupManager::Instance()->OpenPopups()) {
            if (auto* tip = dynamic_cast<game::SatisfactionTipPopup*>(popup)) {
                return tip;
            }
        }
        return nullptr;
    }
    std::shared_ptr<game::GameGlobalData> global_;
    std::vector<MirraSceneID> entered_;
};

// Each case takes one horse through three presses: the tip accepted while sad, the tip declined
// while still sad, and no tip once content.
TEST_F(MissionGoMoodTest, ASadHorseIsSentToCareInsteadOfRiding) {
    using A = game::ActivityType;
    struct Case {
        const char* what;
        MissionType type;
        A activity;
        // Where a content horse ends up. The free ride expects Map although SetUp gives
        // TrailRiding the FreeRide scene, while the training does get the scene listed for its
        // ring.
        MirraSceneID destination;
    };
    const Case cases[] = {
        {"a competition", MissionType::Competition, A::None, MirraSceneID::Competition},
        {"a training", MissionType::CompleteScene, A::TrainObstacle, MirraSceneID::Training},
        {"a free ride", MissionType::CompleteScene, A::TrailRiding, MirraSceneID::Map},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The mood starts at 0 in every case, low enough for the refusal; the later change by 10
        // lifts it enough to pass.
        EnabledManager(0);
        entered_.clear();
        // An accepted tip leaves CleaningCenter here, so without the reset the second and third
        // cases could pass on the value of the one before.
        global_->curBuildingType = BuildingType::None;
        Go(c.type, c.activity);
        EXPECT_TRUE(entered_.empty()) << "the horse refuses";
        game::SatisfactionTipPopup* tip = OpenTip();
        ASSERT_NE(tip, nullptr);
        // This call is what marks the choice to go. The declined tip further down is closed in the
        // same way but without it, and no scene is requested.
        tip->SwitchScene();
        tip->ClosePopup();
        StepFrames(2);
        EXPECT_EQ(entered_, std::vector<MirraSceneID>{MirraSceneID::Map});
        EXPECT_EQ(global_->curBuildingType, BuildingType::CleaningCenter) << "the map centres on a care building";

        // Declining the tip leaves the player where they are.
        entered_.clear();
        Go(c.type, c.activity);
        tip = OpenTip();
        ASSERT_NE(tip, nullptr);
        tip->ClosePopup();
        StepFrames(2);
        EXPECT_TRUE(entered_.empty());

        // A content horse goes straight on.
        manager_->DoChange(10);
        Go(c.type, c.activity);
        EXPECT_EQ(entered_, std::vector<MirraSceneID>{c.destination});
        EXPECT_EQ(OpenTip(), nullptr);
        // The raised mood belongs to this manager, so it is destroyed and a frame is run before
        // the next case asks for a sad horse again.
        engine::Object::Destroy(manager_->gameObject());
        StepFrames(1);
    }
}

} // namespace missiontest
