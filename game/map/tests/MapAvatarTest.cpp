// The girl and the horse on the map: the girl's idle-pose timer, her two poses, and showing them
// again only when building work returns to idle.
#include "game/map/RoleAiBehavior.h"
#include "game/map/tests/MapFlowSupport.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/time/Time.h"

#include <gtest/gtest.h>

namespace mapflowtest {

using AvatarStatus = game::BuildingState::Status;

// Places a ready-made girl and horse on the map and checks when the girl changes pose and when
// both are shown. StartMapWithRoles builds the two objects, wires them into the map and steps one
// second so that its start has run. SetWork writes a building's state; a test calls it before the
// start to set the opening situation, or afterwards together with a state-change signal to make
// the map look again. The girl's timing is read from roleAnimTime, the moment her next pose is
// due.
class MapAvatarTest : public MapWorldTest {
protected:
    game::MainSceneManager& StartMapWithRoles(int flowStep) {
        anchor_ = engine::GameObject::Create("Girl0Anchor");
        girl_ = engine::GameObject::Create("Girl0");
        girl_->transform()->SetParent(anchor_->transform(), false);
        girl_->AddComponent<engine::Animator>();
        auto* horseObject = engine::GameObject::Create("Horse0Behavior");
        horse_ = horseObject->AddComponent<game::RoleAiBehavior>();
        auto* horseModel = engine::GameObject::Create("Horse0");
        // The model is already a child when InitRole runs, and roleModel() is what the visibility
        // test reads later.
        horseModel->transform()->SetParent(horseObject->transform(), false);
        horse_->InitRole();
        record().set_FlowStep(flowStep);
        map_ = engine::GameObject::Create("MapSceneManager")->AddComponent<game::MainSceneManager>();
        map_->girl0Controler = engine::Ref<engine::GameObject>(anchor_);
        map_->girl0Model = engine::Ref<engine::GameObject>(girl_);
        map_->horseBehavior = engine::Ref<game::RoleAiBehavior>(horse_);
        // The map's start runs in this step, after its references and the flow step are set.
        StepSeconds(1.0f);
        return *map_;
    }
    void SetWork(game::BuildingType type, AvatarStatus state) {
        game::BuildingStateStruct building;
        building.Type_ = type;
        building.Level = 1;
        building.NormalState.State = state;
        // The end time is 600 seconds away whichever state is given, so work in progress does not
        // run out during a test.
        building.NormalState.CountDownEndTime = record().nowTime().AddSeconds(600);
        buildings_->SetBuildingStateStruct(building);
    }

    engine::GameObject* anchor_ = nullptr;
    engine::GameObject* girl_ = nullptr;
    game::RoleAiBehavior* horse_ = nullptr;
};

TEST_F(MapAvatarTest, EarlyInTheFirstTimeFlowTheGirlStandsInPoseZeroAndNeverWhistles) {
    StartMapWithRoles(12);
    EXPECT_FALSE(map_->girlPose1);
    EXPECT_NEAR(anchor_->transform()->localPosition().z, -3.616f, 1e-4f);
    // Declared before the scoped subscription, so the list the callback writes to outlives it.
    std::vector<game::RoleAiBehavior::Status> statuses;
    auto token = horse_->stateStartEvent.SubscribeScoped(
        [&statuses](game::RoleAiBehavior::Status status) { statuses.push_back(status); });
    float last = map_->roleAnimTime;
    // Forty pose changes give a whistle many chances to turn up, where one or two could miss it by
    // luck.
    for (int turn = 0; turn < 40; ++turn) {
        // Steps just past the next due time: with 4.8 s left it moves 4.85 s, and never less than
        // 0.1 s, so each turn covers a pose change.
        StepSeconds(std::max(0.1f, map_->roleAnimTime - engine::Time::time() + 0.05f));
        // The wait is the gap between two due times, not the time stepped. Its upper limit of 9.2
        // leaves 0.2 s above the longest wait, since a new due time is counted from the frame that
        // noticed the old one.
        const float wait = map_->roleAnimTime - last;
        last = map_->roleAnimTime;
        EXPECT_TRUE(wait >= 4.0f && wait <= 9.2f) << "pose 0 waits 4, 5, 8 or 9 s, not " << wait;
    }
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), game::RoleAiBehavior::Status::GirlWhistle), 0);
}

TEST_F(MapAvatarTest, FeedingTheHorseDelaysTheGirlsNextIdlePose) {
    StartMapWithRoles(13);
    // Read before the feeding starts, so the 10 to 14 s are measured from the moment of the call.
    const float now = engine::Time::time();
    horse_->SetBehaviorStatus(game::RoleAiBehavior::Status::FeedHorse);
    EXPECT_GE(map_->roleAnimTime - now, 10.0f);
    EXPECT_LE(map_->roleAnimTime - now, 14.0f);
}

TEST_F(MapAvatarTest, GirlAndHorseShowAgainOnlyWhenTheirBuildingWorkTurnsIdle) {
    // The horse depends on the HorseRing and the girl on the RidingCenter. Both are busy before
    // the map starts, so it has to hide them from the beginning.
    SetWork(game::BuildingType::HorseRing, AvatarStatus::Progress);
    SetWork(game::BuildingType::RidingCenter, AvatarStatus::Progress);
    StartMapWithRoles(13);
    EXPECT_FALSE(map_->horseEnable);
    EXPECT_FALSE(map_->girlEnable);
    EXPECT_FALSE(anchor_->activeSelf());
    EXPECT_FALSE(horse_->roleModel()->activeSelf());

    // Both states are written before the signal, because whoever handles it should find the new
    // situation already in place.
    SetWork(game::BuildingType::HorseRing, AvatarStatus::Finish);
    SetWork(game::BuildingType::RidingCenter, AvatarStatus::Finish);
    buildings_->BuildingMiniGameStateChageSignal.Dispatch(game::BuildingType::HorseRing, AvatarStatus::Progress,
                                                          AvatarStatus::Finish);
    EXPECT_FALSE(anchor_->activeSelf()) << "a finished building still keeps them hidden";
    EXPECT_FALSE(horse_->roleModel()->activeSelf());

    SetWork(game::BuildingType::HorseRing, AvatarStatus::Idle);
    SetWork(game::BuildingType::RidingCenter, AvatarStatus::Idle);
    // The signal names only the HorseRing, yet the girl is expected back too: one change makes the
    // map check both roles again.
    buildings_->BuildingMiniGameStateChageSignal.Dispatch(game::BuildingType::HorseRing, AvatarStatus::Finish,
                                                          AvatarStatus::Idle);
    EXPECT_TRUE(anchor_->activeSelf());
    EXPECT_TRUE(horse_->roleModel()->activeSelf());
    // Showing the horse again also puts it at a fixed spot, x 4 and z 9, and does not leave it
    // wherever it was hidden.
    const engine::Vector3 placed = horse_->transform()->localPosition();
    EXPECT_FLOAT_EQ(placed.x, 4.0f);
    EXPECT_FLOAT_EQ(placed.z, 9.0f);
}

} // namespace mapflowtest
