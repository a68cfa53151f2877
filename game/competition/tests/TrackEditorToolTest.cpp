// The track design tool: the arena dressed from its environment data (ground, fence, anchors,
// adornments), the single-element rebuilds, the obstacle edits, the arena size of a route and the
// drawing pass; all of it refused outside editor mode of a development build.
#include "framework/kernel/boot/BuildSettings.h"
#include "game/competition/ArenaEditorControl.h"
#include "game/competition/CollisionBase.h"
#include "game/core/EnvironmentData.h"
#include "game/core/Obstacle.h"
#include "game/core/TrackConfig.h"
#include "game/competition/TrackManager.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/physics/PhysicsSystem.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::SceneSize;

class TrackEditorToolTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::BindPhysics(engine());
        development_ = fw::BuildSettings::IsDevelopmentBuild();
        fw::BuildSettings::set_DevelopmentBuild(true);
    }
    void TearDown() override {
        fw::BuildSettings::set_DevelopmentBuild(development_);
        EngineFixture::TearDown();
    }
    // A small arena on the line route with two rods, in editor mode.
    game::TrackManager* EditorTrack() {
        auto* track = engine::GameObject::Create("EditorTrack")->AddComponent<game::TrackManager>();
        track->IsEditorMode = true;
        track->TrackConfig.TrackType = game::TrackType::Line;
        track->TrackConfig.Size = 1.0f;
        track->TrackConfig.PlaneSize = SceneSize::Small;
        game::Obstacle a, b;
        a.Position = 0.2f;
        a.Sizes = {0.6f};
        b.Position = 0.6f;
        b.Sizes = {0.8f};
        track->TrackConfig.Obstacles = {a, b};
        track->ResetScene();
        StepFrames(1);
        return track;
    }
    // The template a piece was made from (its name without the copy's suffix).
    static std::string Piece(const engine::GameObject* go) {
        std::string name = go != nullptr ? go->name() : "";
        const std::string suffix = "(Clone)";
        if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            name.erase(name.size() - suffix.size());
        }
        return name;
    }
    // The piece of an anchor's dressing, "" for an empty anchor.
    static std::string Dressing(const engine::Ref<engine::Transform>& anchor) {
        if (!anchor || anchor->childCount() == 0) {
            return "";
        }
        return Piece(anchor->GetChild(anchor->childCount() - 1)->gameObject());
    }
    static void ExpectPositions(const game::TrackManager* track, const std::vector<float>& want, const char* what) {
        ASSERT_EQ(track->TrackConfig.Obstacles.size(), want.size()) << what;
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_NEAR(track->TrackConfig.Obstacles[i].Position, want[i], 1e-5f) << what << " #" << i;
        }
    }
    bool development_ = false;
};

TEST_F(TrackEditorToolTest, TheArenaIsDressedFromItsEnvironmentData) {
    game::TrackManager* track = EditorTrack();
    game::ArenaEditorControl* arena = track->ArenaControl();
    ASSERT_NE(arena, nullptr);
    ASSERT_EQ(arena->_standElements.size(), 6u);
    EXPECT_EQ(Dressing(arena->_groundRoot), "ground_001") << "the default lawn";
    EXPECT_EQ(Dressing(arena->_fenceRoot), "fence_001") << "the default white fence";
    for (const auto& stand : arena->_standElements) {
        EXPECT_EQ(Dressing(stand), "") << "default stands are empty";
    }

    game::EnvironmentData data = game::EnvironmentData::CreateData(SceneSize::Small);
    data.GroundType = game::GroundType::Desert;
    data.FenceTypeType = game::FenceType::None;
    data.StandLayout[1] = game::StandType::B_1;
    data.DecorationLayout[0] = game::DecorationType::E;
    data.ParkingLotLayout[0] = game::ParkingLotType::A;
    game::AdornInfo pole;
    pole.Type = game::AdornType::Lightpole_03;
    pole.Position = {3.0f, 0.0f, 4.0f};
    data.AdornInfos = {pole};
    arena->InitSeneData(data);
    StepFrames(1);
    EXPECT_EQ(Dressing(arena->_groundRoot), "ground_003");
    EXPECT_EQ(Dressing(arena->_fenceRoot), "") << "no fence";
    EXPECT_EQ(Dressing(arena->_standElements[0]), "");
    EXPECT_EQ(Dressing(arena->_standElements[1]), "stand_021");
    EXPECT_EQ(Dressing(arena->_decorationElements[0]), "pavilion_05");
    EXPECT_EQ(Dressing(arena->_parkingLotElements[0]), "parkinglot_001");
    ASSERT_EQ(arena->_adornList.size(), 1u);
    ASSERT_TRUE(arena->_adornList[0]);
    EXPECT_EQ(Piece(arena->_adornList[0].get()), "lightpole_03");
    EXPECT_EQ(arena->_adornList[0]->transform()->localPosition(), engine::Vector3::zero())
        << "a run's adornments take their type only";

    // Single rebuilds of the tool.
    arena->_environmentData.StandLayout[1] = game::StandType::None;
    EXPECT_TRUE(arena->UpdateStand(1));
    EXPECT_FALSE(arena->UpdateStand(6)) << "no such anchor";
    EXPECT_TRUE(arena->UpdateAdorn(0, true));
    StepFrames(1);
    EXPECT_EQ(Dressing(arena->_standElements[1]), "");
    EXPECT_EQ(arena->_adornList[0]->transform()->localPosition(), pole.Position) << "updated with its place";
    game::AdornInfo camera;
    camera.Type = game::AdornType::Camera;
    camera.Position = {-2.0f, 0.0f, 1.0f};
    arena->_environmentData.AdornInfos.push_back(camera);
    EXPECT_TRUE(arena->AddAdorn());
    ASSERT_EQ(arena->_adornList.size(), 2u);
    EXPECT_EQ(Piece(arena->_adornList[1].get()), "camera");
    EXPECT_EQ(arena->_adornList[1]->transform()->localPosition(), camera.Position) << "created singly";
    EXPECT_TRUE(arena->DeleteAdorn(0));
    EXPECT_FALSE(arena->DeleteAdorn(5));
    StepFrames(1);
    ASSERT_EQ(arena->_environmentData.AdornInfos.size(), 1u);
    EXPECT_EQ(arena->_adornList.size(), 1u);
    EXPECT_EQ(arena->_adornRoot->childCount(), 1);
    arena->_environmentData.GroundType = game::GroundType::Lawn_Football;
    EXPECT_TRUE(arena->UpdateGround());
    StepFrames(1);
    EXPECT_EQ(Dressing(arena->_groundRoot), "ground_002");
}

TEST_F(TrackEditorToolTest, ObstacleEditsKeepTheDescriptionAndTheObjectsInStep) {
    game::TrackManager* track = EditorTrack();
    ASSERT_EQ(track->ObstacleItems().size(), 2u);

    EXPECT_TRUE(track->AddObastacleAfter(0));
    ExpectPositions(track, {0.2f, 0.4f, 0.6f}, "midway to the next");
    EXPECT_TRUE(track->AddObstacle());
    ExpectPositions(track, {0.2f, 0.4f, 0.6f, 0.8f}, "midway to the end");
    StepFrames(1);
    EXPECT_EQ(track->ObstacleItems().size(), 4u);
    EXPECT_EQ(track->obstacleParent->childCount(), 4);

    EXPECT_TRUE(track->DeleteObstacle(1));
    EXPECT_FALSE(track->DeleteObstacle(3)) << "past the end";
    StepFrames(1);
    ExpectPositions(track, {0.2f, 0.6f, 0.8f}, "");
    EXPECT_EQ(track->obstacleParent->childCount(), 3);

    EXPECT_TRUE(track->UpdateElementCount(0, 3));
    EXPECT_EQ(track->TrackConfig.Obstacles[0].ElementCount, 3);
    EXPECT_EQ(track->TrackConfig.Obstacles[0].Sizes, (std::vector<float>{0.6f, 0.0f, 0.0f}))
        << "the first sizes are kept";
    EXPECT_TRUE(track->UpdateElementCount(0, 1));
    EXPECT_EQ(track->TrackConfig.Obstacles[0].Sizes, (std::vector<float>{0.6f}));

    track->TrackConfig.Obstacles[1].Type = game::ObstacleType::Trigger;
    track->TrackConfig.Obstacles[1].AppearType = game::AppearanceType::C;
    EXPECT_TRUE(track->UpdateObstacle(1));
    EXPECT_EQ(track->TrackConfig.Obstacles[1].Sizes, (std::vector<float>{0.5f, 0.5f}));
    EXPECT_EQ(track->TrackConfig.Obstacles[1].ElementCount, 2);
    EXPECT_EQ(track->TrackConfig.Obstacles[1].AppearType, game::AppearanceType::A);
    EXPECT_TRUE(track->UpdateObstacle(2));
    EXPECT_EQ(track->TrackConfig.Obstacles[2].Sizes, (std::vector<float>{0.5f}));
    StepFrames(1);
    EXPECT_EQ(track->obstacleParent->childCount(), 3) << "each edit replaced one object";

    track->TrackConfig.AveragePos = true;
    EXPECT_TRUE(track->AddObstacle());
    ExpectPositions(track, {0.2f, 0.4f, 0.6f, 0.8f}, "spread evenly");
    track->TrackConfig.Obstacles[0].Position = 0.5f;
    EXPECT_TRUE(track->SetObstacle(0));
    EXPECT_FLOAT_EQ(track->TrackConfig.Obstacles[0].Position, 0.5f) << "spread obstacles are not moved";
    track->TrackConfig.AveragePos = false;
    engine::Vector3 dir;
    const engine::Vector3 expected = track->GetPosInfo(dir, 0.5f);
    EXPECT_TRUE(track->SetObstacle(0));
    EXPECT_LT(engine::Vector3::Distance(track->ObstacleItems()[0]->transform()->position(), expected), 1e-3f);
}

TEST_F(TrackEditorToolTest, TheArenaSizeFollowsTheRoutesExtent) {
    struct Case {
        engine::Vector2 route;
        SceneSize size;
    };
    for (const Case& c : {Case{{38.0f, 58.0f}, SceneSize::Small}, Case{{38.1f, 58.0f}, SceneSize::Middle},
                          Case{{38.0f, 58.1f}, SceneSize::Middle}, Case{{78.0f, 118.0f}, SceneSize::Middle},
                          Case{{78.0f, 118.1f}, SceneSize::Large}, Case{{78.1f, 10.0f}, SceneSize::Large}}) {
        EXPECT_EQ(game::TrackManager::CalculateSceneSize(c.route), c.size) << c.route.x << " x " << c.route.y;
    }
}

TEST_F(TrackEditorToolTest, PlaneAndSceneResetsAndTheDrawingPass) {
    game::TrackManager* track = EditorTrack();
    track->TrackConfig.PlaneSize = SceneSize::Middle;
    track->TrackConfig.EnvironmentData->StandLayout = {game::StandType::A};
    EXPECT_TRUE(track->UpdatePlaneSize());
    StepFrames(1);
    ASSERT_TRUE(track->TrackConfig.EnvironmentData);
    EXPECT_EQ(track->TrackConfig.EnvironmentData->StandLayout.size(), 12u) << "new middle defaults";
    ASSERT_NE(track->ArenaControl(), nullptr);
    EXPECT_EQ(track->ArenaControl()->_standElements.size(), 12u);

    EXPECT_TRUE(track->RemovePlane());
    StepFrames(1);
    EXPECT_FALSE(track->TrackConfig.EnvironmentData);
    EXPECT_EQ(track->ArenaControl(), nullptr);
    EXPECT_TRUE(track->UpdateWeather());

    EXPECT_TRUE(track->CleanScene());
    StepFrames(1);
    EXPECT_TRUE(track->pathPoints.empty());
    EXPECT_EQ(track->obstacleParent->childCount(), 0);
    const std::vector<engine::Vector3> spheres = track->OnDrawGizmos();
    EXPECT_EQ(spheres.size(), 301u) << "a sphere at every route point";
    EXPECT_EQ(track->ObstacleItems().size(), 2u) << "the drawing pass builds the obstacles";
}

TEST_F(TrackEditorToolTest, TheToolIsRefusedOutsideEditorModeOfADevelopmentBuild) {
    game::TrackManager* track = EditorTrack();
    game::ArenaEditorControl* arena = track->ArenaControl();
    ASSERT_NE(arena, nullptr);
    for (bool development : {false, true}) {
        SCOPED_TRACE(development);
        fw::BuildSettings::set_DevelopmentBuild(development);
        track->IsEditorMode = development ? false : true;
        EXPECT_FALSE(track->DeleteObstacle(0));
        EXPECT_FALSE(track->AddObstacle());
        EXPECT_FALSE(track->UpdatePlaneSize());
        EXPECT_FALSE(track->CleanScene());
        EXPECT_TRUE(track->OnDrawGizmos().empty());
        EXPECT_EQ(track->TrackConfig.Obstacles.size(), 2u);
        EXPECT_FALSE(track->pathPoints.empty());
    }
    fw::BuildSettings::set_DevelopmentBuild(false);
    EXPECT_FALSE(arena->UpdateGround());
    EXPECT_FALSE(arena->UpdateStand(0));
}

} // namespace
