// The riding centre's display on the map: the girl trains there exactly while the centre's work
// timer runs, from the map's start or from the moment the work starts, and leaves when it ends.
#include "game/map/MainSceneTrainingGirl.h"
#include "game/map/tests/MapFlowSupport.h"
#include "game/training/TrainingGirlMiniGame.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/anim/Animator.h"

#include <gtest/gtest.h>

namespace mapflowtest {

using TrainingStatus = game::BuildingState::Status;

class TrainingGirlDisplayTest : public MapWorldTest {
protected:
    void SetUp() override {
        MapWorldTest::SetUp();
        girlTemplate_ = std::make_unique<hftest::ScopedTemplate>(
            game::GameRoleControl::kGirlTemplate, [] { return engine::GameObject::Create("girl_player"); });
        game::RoleData girl;
        girl.uniId = "girl0";
        girl.roleType = game::RoleType::Girl_0;
        girl.basicTemplate = game::GameRoleControl::kGirlTemplate;
        record().girl0() = girl;
    }
    void TearDown() override {
        girlTemplate_.reset();
        MapWorldTest::TearDown();
    }
    game::MainSceneTrainingGirl* PlaceCentre() {
        auto* centre = engine::GameObject::Create("RidingCenterModel");
        auto* display = centre->AddComponent<game::MainSceneTrainingGirl>();
        auto* horse = engine::GameObject::Create("TrainingHorse", centre->transform());
        display->horseAnimator = engine::Ref<engine::Animator>(horse->AddComponent<engine::Animator>());
        StepFrames(1);
        return display;
    }
    // Puts the centre's work timer in the state and announces it as the building manager does.
    void SetCentreWork(TrainingStatus from, TrainingStatus to, int secondsLeft) {
        game::BuildingStateStruct centre;
        centre.Type_ = game::BuildingType::RidingCenter;
        centre.Level = 1;
        centre.NormalState.State = to;
        centre.NormalState.CountDownEndTime = record().nowTime().AddSeconds(secondsLeft);
        buildings_->SetBuildingStateStruct(centre);
        buildings_->BuildingMiniGameStateChageSignal.Dispatch(game::BuildingType::RidingCenter, from, to);
    }
    bool RiderShown(game::MainSceneTrainingGirl* display) {
        return display->rider && display->rider->gameObject()->activeSelf();
    }

    std::unique_ptr<hftest::ScopedTemplate> girlTemplate_;
};

TEST_F(TrainingGirlDisplayTest, TheGirlTrainsWhileTheCentreWorksAndLeavesWhenItEnds) {
    game::MainSceneTrainingGirl* display = PlaceCentre();
    EXPECT_FALSE(display->isTraining());
    EXPECT_FALSE(RiderShown(display));

    SetCentreWork(TrainingStatus::Idle, TrainingStatus::Progress, 600);
    EXPECT_TRUE(display->isTraining());
    EXPECT_TRUE(RiderShown(display));
    ASSERT_TRUE(display->miniGame);
    EXPECT_TRUE(display->miniGame->playTraining());
    EXPECT_GE(display->miniGame->interval(), 3);
    EXPECT_LE(display->miniGame->interval(), 5);

    // Another building's work changes nothing here.
    buildings_->BuildingMiniGameStateChageSignal.Dispatch(game::BuildingType::FeedingHouse,
                                                          TrainingStatus::Progress, TrainingStatus::Idle);
    EXPECT_TRUE(display->isTraining());

    // The timer runs out: the manager finishes the work and the girl stops.
    SetCentreWork(TrainingStatus::Progress, TrainingStatus::Progress, -1);
    buildings_->DoCheckBuildingState();
    EXPECT_EQ(buildings_->GetBuildingStateStruct(game::BuildingType::RidingCenter)->NormalState.State,
              TrainingStatus::Finish);
    EXPECT_FALSE(display->isTraining());
    EXPECT_FALSE(display->miniGame->playTraining());
    EXPECT_FALSE(RiderShown(display));
}

TEST_F(TrainingGirlDisplayTest, ACentreAlreadyWorkingWhenTheMapLoadsShowsTheTrainingAtOnce) {
    SetCentreWork(TrainingStatus::Idle, TrainingStatus::Progress, 600);
    game::MainSceneTrainingGirl* display = PlaceCentre();
    EXPECT_TRUE(display->isTraining());
    EXPECT_TRUE(RiderShown(display));
    EXPECT_EQ(display->rider->transform()->parent(), display->transform());

    engine::Object::Destroy(display->gameObject());
    StepFrames(1);
    // A display that is gone no longer listens.
    SetCentreWork(TrainingStatus::Progress, TrainingStatus::Idle, -1);
}

} // namespace mapflowtest
