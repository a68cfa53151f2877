// The free ride's way and its companions: the rider follows the waypoint chain (switching at the
// stopping distance, walking at least at the walk's speed, standing at 0), a ridden trail chains its
// pieces and ends past the end line with its goods before it, the story's companion follows the
// player's speed 0.6 s late, and the back button opens the pause popup only while the pause button
// shows.
#include "game/core/GameSaveModule.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "game/training/FreeRideBoyControl.h"
#include "game/training/FreeRideGLDData.h"
#include "game/training/FreeRideSceneManager.h"
#include "game/training/FreeRideUIControl.h"
#include "game/training/FreeRiderPlayerContorl.h"
#include "game/training/PackManager.h"
#include "game/training/PickGoddsItem.h"
#include "game/training/TerrainInfo.h"
#include "game/training/TerrainManager.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/PausePopup.h"
#include "game/world/GameRoleControl.h"
#include "runtime/animals/WayPoint.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/anim/AnimatorOverrideController.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/resources/Resources.h"
#include "studio/core/modules/MirraRoot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The smallest trail sheet these tests ride on: empty rows separate its sections, and only Trail 1
// is marked for level 1. In the data row the value 50 falls under the Wheat column, because High
// 2, High 3 and the two unnamed columns stay empty. Dropping one comma would shift 50 out of its
// column.
const char* kTrailRows = "FreeRide\n"
                         "Available tracks,Trail 1,Trail 2,Trail 3,Trail 4\n"
                         "Level,,,,\n"
                         "1,x,,,\n"
                         "\n"
                         "Trail 1 data\n"
                         "Level,Energy,XP,Slots,Seconds,High 1,High 2,High 3,,,Wheat\n"
                         "1,5,9,2,10,Wheat,,,,,50\n"
                         "\n";

// Bag sizes by level, counted from 0: four slots at level 0, five at level 1, six at level 2.
const char* kTrailBag = "Saddle bag,slots\n"
                        "Level,Slots,Gems,Coins,Stack\n"
                        "0,4,0,300,5\n"
                        "1,5,8,0,5\n"
                        "2,6,0,0,5\n";

class FreeRideTrailWorld : public goodstest::GoodsWorldTest {
protected:
    // The base fixture goes first because the binder and the record used below come from it. The
    // tables, the record and the bound pack manager must all be in place before a test calls
    // StartRide.
    void SetUp() override {
        GoodsWorldTest::SetUp();
        binder().Bind<game::GameSaveModule>().ToSingleton();
        binder().GetInstance<game::GameSaveModule>()->InitData();
        trails_.InitGLD("", kTrailRows);
        bag_.InitGLD("", kTrailBag);
        game::FreeRideGLDData::Instance().Init(&trails_, &bag_);
        record().set_level(1);
        record().SetData("freeRideGuide", true);
        record().SaveState();
        auto* pack = engine::GameObject::Create("FreeRideModule")->AddComponent<game::PackManager>();
        // This binding is not tied to the fixture's lifetime, which is why TearDown has to undo
        // it.
        studio::MirraRoot::BindValue<game::PackManager>(pack);
        StepFrames(1);
    }
    void TearDown() override {
        studio::MirraRoot::Unbind<game::PackManager>();
        // The singleton outlives the fixture and was given the addresses of its tables, so they
        // are cleared before trails_ and bag_ are destroyed. Otherwise the next user would reach
        // freed tables.
        game::FreeRideGLDData::Instance().Init(nullptr, nullptr);
        GoodsWorldTest::TearDown();
    }
    // Brings a ride to the point where it can be driven: one frame makes the scene ready, then
    // loading is reported finished and 4.2 seconds pass. Whatever a test wants to change in the
    // record or the tables has to be set before this call.
    game::FreeRideSceneManager* StartRide() {
        auto* scene = engine::GameObject::Create("SceneManager")->AddComponent<game::FreeRideSceneManager>();
        StepFrames(1);
        // EXPECT rather than ASSERT, since a gtest ASSERT needs a function returning void and this
        // one returns the scene.
        EXPECT_TRUE(scene->rideReady);
        scene->OnLoadingFinished();
        StepSeconds(4.2f);
        return scene;
    }

    game::NamedGLDTable trails_{"FreeRide"};
    game::NamedGLDTable bag_{"upgraded"};
};

// Drives a lone rider by hand with no scene around it, so the distances depend only on the three
// points and the steps taken here.
TEST_F(FreeRideTrailWorld, TheRiderFollowsTheChainAndSwitchesAtTheStoppingDistance) {
    auto* rider = engine::GameObject::Create("Rider")->AddComponent<game::FreeRiderPlayerContorl>();
    // The rider moves its own transform, so the positions read below are the distance it really
    // rode.
    rider->moveRoot = rider->transform();
    rider->config.AccelerateTime = 1.0f;
    std::vector<animals::WayPoint*> points;
    // Three points on a straight line, 4 units apart, each linked to the one after it. The last
    // has no successor, and that is what ends the way.
    for (float z : {0.0f, 4.0f, 8.0f}) {
        auto* point = engine::GameObject::Create("Point")->AddComponent<animals::WayPoint>();
        point->transform()->set_position({0.0f, 0.0f, z});
        if (!points.empty()) {
            points.back()->nextWayPoints = {engine::Ref<engine::Transform>(point->transform())};
        }
        points.push_back(point);
    }
    // The distance sits on the point being left, not on the one being approached: heading for z 4
    // with 3 units to spare, the rider should switch at z 1.
    points[0]->stoppingDistance = 3.0f;
    int overs = 0;
    rider->OnMoveOver = [&overs] { ++overs; };
    rider->InitPlayer();
    rider->InitWayInfo(points[0]);
    rider->RepairForward();
    EXPECT_EQ(rider->target.get(), points[1]->transform());

    struct SpeedCase {
        float delta;
        float target;
    };
    // The cases share one rider and run in this order, so each starts from what the previous one
    // left. The first lands on the walk's floor of 0.917, far more than its proportional share of
    // the 1.75 that follows, and the large negative delta stops at 0 instead of going below it.
    for (const SpeedCase& c : {SpeedCase{0.1f, 0.917f}, SpeedCase{0.4f, 1.75f}, SpeedCase{-1.0f, 0.0f}}) {
        rider->AddSpeed(c.delta);
        EXPECT_FLOAT_EQ(rider->Motion().targetSpeed, c.target) << c.delta;
    }
    // The last case left the rider standing, so it needs speed again before the movement loops.
    rider->AddSpeed(1.0f);
    // Reaching 3 units before the second point (its predecessor's stopping distance) aims at the third.
    for (int i = 0; i < 200 && rider->target.get() == points[1]->transform(); ++i) {
        // Both calls get the same time step. 200 rounds of 0.02 s cap the wait at 4 seconds, so a
        // rider that never switches fails the check below instead of hanging the test.
        rider->DoUpdate(0.02f);
        rider->FreeMovement(0.02f);
    }
    EXPECT_EQ(rider->target.get(), points[2]->transform());
    // The half unit above 1 leaves room for the step that crosses the switching distance.
    EXPECT_LT(rider->transform()->position().z, 1.5f) << "switched at about 1 unit, 3 before the point";
    for (int i = 0; i < 400 && overs == 0; ++i) {
        rider->DoUpdate(0.02f);
        rider->FreeMovement(0.02f);
    }
    EXPECT_EQ(overs, 1);
    // One more step after the end shows that the callback does not fire again.
    rider->FreeMovement(0.02f);
    EXPECT_EQ(overs, 1) << "the end of the way is reported once";
    EXPECT_GT(rider->transform()->position().z, 7.0f);
}

TEST_F(FreeRideTrailWorld, ARideChainsItsPiecesAndTheCompanionFollowsLate) {
    // Set before the ride starts, because the scene decides on the companion while it is being set
    // up.
    record().set_FreeRideNeedBoyUnit(true);
    game::FreeRideSceneManager* scene = StartRide();
    const engine::Ref<game::FreeRideSceneManager> held(scene);
    ASSERT_TRUE(scene->_needBoyUnit);
    game::FreeRideBoyControl& boy = *scene->_boyControl;
    ASSERT_TRUE(boy.gameObject()->activeSelf());
    game::TerrainManager& terrain = *scene->_terrainManager;
    EXPECT_EQ(terrain.createCount, 2);
    EXPECT_TRUE(terrain.haveCheckEndLine) << "10 s at full speed end inside the first piece";
    // Goods lie only before the end line (the second waypoint of the first piece, at z -25).
    ASSERT_EQ(terrain.pickItemsList.size(), 2u);
    for (const auto& item : terrain.pickItemsList) {
        ASSERT_TRUE(item);
        // The ride runs towards growing z, so a smaller z than -25 means before the end line.
        EXPECT_LT(item->transform()->position().z, -25.0f);
    }

    // At 0.3 s the rider is already moving while the companion still stands. At 1.3 s the
    // companion has had about 0.7 s of the copied speed.
    scene->AddSpeedPercent(1.0f);
    StepSeconds(0.3f);
    EXPECT_GT(scene->playerContorl->GetCurSpeed(), 0.5f);
    EXPECT_EQ(boy.GetCurSpeed(), 0.0f) << "the companion is 0.6 s late";
    StepSeconds(1.0f);
    EXPECT_GT(boy.GetCurSpeed(), 0.5f);

    // At most 150 seconds of ride, stepped in frames of a thirtieth of a second.
    for (int i = 0; i < 1500 && !scene->isGameOver; ++i) {
        StepSeconds(0.1f, 1.0f / 30.0f);
    }
    ASSERT_TRUE(scene->isGameOver);
    // createCount counts every piece ever made, while the queue holds just those still kept.
    EXPECT_EQ(terrain.createCount, 3);
    EXPECT_LE(terrain.terrainQueue.size(), 3u);
    EXPECT_FALSE(record().FreeRideNeedBoyUnit()) << "the story's companion rides once";
    // Checks the stored record as well as the live one, so the flag cannot return after a restart.
    EXPECT_FALSE(Reloaded().FreeRideNeedBoyUnit);
    EXPECT_GT(boy.transform()->position().z, 150.0f) << "the companion rode along";
    StepSeconds(2.0f);
}

// A long trail drops its oldest pieces as it goes; the way ahead of the rider stays one unbroken
// chain to the newest piece's end, and the ride ends there.
TEST_F(FreeRideTrailWorld, DroppingTheOldestPiecesKeepsTheWayAheadWholeToItsEnd) {
    // Same sheet as kTrailRows except for 90 seconds instead of 10, long enough for old pieces to
    // be dropped.
    const char* longTrail = "FreeRide\n"
                            "Available tracks,Trail 1,Trail 2,Trail 3,Trail 4\n"
                            "Level,,,,\n"
                            "1,x,,,\n"
                            "\n"
                            "Trail 1 data\n"
                            "Level,Energy,XP,Slots,Seconds,High 1,High 2,High 3,,,Wheat\n"
                            "1,5,9,2,90,Wheat,,,,,50\n"
                            "\n";
    game::NamedGLDTable trails{"FreeRide"};
    trails.InitGLD("", longTrail);
    // Replaces the fixture's table before the ride reads it.
    game::FreeRideGLDData::Instance().Init(&trails, &bag_);
    game::FreeRideSceneManager* scene = StartRide();
    const engine::Ref<game::FreeRideSceneManager> held(scene);
    game::TerrainManager& terrain = *scene->_terrainManager;
    game::FreeRiderPlayerContorl& player = *scene->playerContorl;
    ASSERT_FALSE(terrain.terrainQueue.empty());
    // A Ref tests false once its object is destroyed, which a raw pointer could not show. The
    // check after the ride relies on that.
    const engine::Ref<game::TerrainInfo> firstPiece = terrain.terrainQueue.front();

    // Whether the waypoints from the rider's next one reach the newest end without a gap.
    auto wayIsWhole = [&terrain, &player] {
        // Captured by reference, so each call starts from the rider's current next point and
        // compares with the current end, both of which change during the ride.
        animals::WayPoint* point = player.NextWayPoint.get();
        // The limit of 200 hops keeps a chain that loops back on itself from running forever; it
        // then counts as broken, as does a chain that ends early.
        for (int i = 0; i < 200 && point != nullptr; ++i) {
            if (point == terrain.endPoint.get()) {
                return true;
            }
            point = point->NextWayPoint();
        }
        return false;
    };
    scene->AddSpeedPercent(1.0f);
    bool whole = true;
    for (int i = 0; i < 2000 && !scene->isGameOver; ++i) {
        StepSeconds(0.1f, 1.0f / 30.0f);
        // Checked after every 0.1 s, so a failure names the piece count at which the chain broke.
        // The rider may have no next point near the end, and that is not a break.
        if (!scene->isGameOver && player.NextWayPoint && !wayIsWhole()) {
            whole = false;
            ADD_FAILURE() << "the way ahead broke at piece " << terrain.createCount;
            break;
        }
    }
    EXPECT_TRUE(whole);
    ASSERT_TRUE(scene->isGameOver);
    EXPECT_FALSE(firstPiece) << "the oldest piece was dropped on the way";
    EXPECT_LE(terrain.terrainQueue.size(), 3u);
    EXPECT_TRUE(terrain.lastTerrain);
    ASSERT_TRUE(terrain.endPoint);
    EXPECT_LT(
        engine::Vector3::Distance(player.moveRoot->position(), terrain.endPoint->transform()->position()),
        1.5f)
        << "the ride ends at the newest piece's end";
    // The singleton still points at the local table, so the fixture's tables go back in before
    // that local goes out of scope and before more frames run.
    game::FreeRideGLDData::Instance().Init(&trails_, &bag_);
    StepSeconds(2.0f);
}

TEST_F(FreeRideTrailWorld, TheRiderRidesTheSharedStatesThroughHerOverrideControllerAndGrabs) {
    // The shipped controllers; the earlier root comes back after the test.
    struct RootGuard {
        // The old root is read when the guard is built, so the guard must stand before set_root.
        // Its destructor restores the root even when an ASSERT leaves the test early.
        std::string previous = engine::Resources::root();
        ~RootGuard() { engine::Resources::set_root(previous); }
    } guard;
    engine::Resources::set_root(std::string(HF_SOURCE_DIR) + "/assets/Resources");
    // Both roles are recorded before the ride starts, so that the player gets a girl and a horse
    // to control.
    record().set_horse0(game::GameRoleControl::GetRandomRoleData(game::RoleType::Horse_0));
    record().set_girl0(game::GameRoleControl::GetRandomRoleData(game::RoleType::Girl_0));
    game::FreeRideSceneManager* scene = StartRide();
    const engine::Ref<game::FreeRideSceneManager> held(scene);
    game::FreeRiderPlayerContorl& player = *scene->playerContorl;
    ASSERT_TRUE(player.girl0Control);
    engine::Animator* rider = player.girl0Control->roleAnim.get();
    ASSERT_NE(rider, nullptr);
    // The cast gives null for a plain controller, so it tells an override from a shared one; the
    // horse below is expected to give null.
    auto* overrides = dynamic_cast<engine::AnimatorOverrideController*>(rider->runtimeAnimatorController());
    ASSERT_NE(overrides, nullptr) << "the rider's controller overrides the shared one";
    EXPECT_NE(overrides->runtimeAnimatorController(), nullptr);
    ASSERT_TRUE(player.horse0Control);
    EXPECT_EQ(dynamic_cast<engine::AnimatorOverrideController*>(
                  player.horse0Control->roleAnim->runtimeAnimatorController()),
              nullptr)
        << "the horse keeps its own controller";

    player.DoGrab();
    StepFrames(2);
    // Layer indexes start at 0, so the grab plays on the second layer.
    EXPECT_TRUE(rider->GetCurrentAnimatorStateInfo(1).IsName("grab"));
    player.DoGrabEnd();
    StepFrames(2);
    EXPECT_TRUE(rider->GetCurrentAnimatorStateInfo(1).IsName("grab_end"));
    // Long enough for grab_end to run out and the layer to fall back to its empty state.
    StepSeconds(0.6f);
    EXPECT_TRUE(rider->GetCurrentAnimatorStateInfo(1).IsName("empty"));
}

TEST_F(FreeRideTrailWorld, TheBackButtonPausesOnlyWhileThePauseButtonShows) {
    game::FreeRideSceneManager* scene = StartRide();
    const engine::Ref<game::FreeRideSceneManager> held(scene);
    ASSERT_TRUE(scene->_pauseButton);
    engine::GameObject& pause = *scene->_pauseButton;
    ASSERT_TRUE(pause.activeInHierarchy());
    scene->OnBackButtonClick();
    StepSeconds(1.0f);
    std::vector<std::string> open = OpenPopups();
    ASSERT_EQ(open.size(), 1u);
    // Searches for a part of the text, so the entry may hold more than the popup's bare name.
    EXPECT_NE(open.back().find("PausePopup"), std::string::npos) << open.back();
    EXPECT_FALSE(pause.activeSelf()) << "hidden a frame after the popup opened";
    game::ComPopupManager::Instance()->OpenPopups().back()->Close();
    StepSeconds(1.0f);
    EXPECT_TRUE(OpenPopups().empty());
    EXPECT_TRUE(pause.activeSelf());

    // Hides the button by hand with no popup open, so the second press differs from the first only
    // in the button.
    pause.SetActive(false);
    int taps = 0;
    scene->OnTapOnce = [&taps] { ++taps; };
    scene->OnBackButtonClick();
    StepFrames(1);
    EXPECT_TRUE(OpenPopups().empty()) << "no pause popup without the pause button";
    EXPECT_EQ(taps, 1) << "the back button taps instead";
}

} // namespace
