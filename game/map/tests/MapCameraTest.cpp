// The map camera: far-mode drags within the map's bounds, pinching between the two modes, taps that
// select buildings (centring on half-hidden ones), make the horse play or hit nothing, and centring
// requests by building type.
#include "game/map/MainSceneBuildingTag.h"
#include "game/map/MainSceneManager.h"
#include "game/map/RoleAiBehavior.h"
#include "game/map/ScreenViewChecker.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/BoxCollider.h"
#include "runtime/engine/physics/PhysicsSystem.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/ui/EventData.h"
#include "runtime/gestures/PinchRecognizer.h"
#include "studio/ui/tests/VectorExpect.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace maptest {

using engine::Vector3;

// Each case builds a small scene in the engine fixture: a rig that carries the tagged camera as
// its child, and a scene manager whose camera is initialised in far mode. The cases then call the
// manager's drag, pinch, click and centring methods directly, and step frames so that the rig can
// follow the targets held in camPos and camEulrY. Taps are aimed by projecting a world position
// through that same camera, and what the tap event reports gathers in taps_. A null entry there
// stands for a tap that hit nothing.
class MapCameraTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        engine::BindPhysics(engine());
        // This size puts the middle of the screen at (400, 300), the point the drags and empty
        // taps below use.
        engine::Screen::SetResolution(800, 600, true);
        rig_ = engine::GameObject::Create("CamRig");
        auto* camObject = engine::GameObject::Create("Main Camera");
        camObject->set_tag("MainCamera");
        camObject->transform()->SetParent(rig_->transform(), false);
        camera_ = camObject->AddComponent<engine::Camera>();
        // Stored before the manager exists, so the value is there whenever the manager reads it: 1
        // is far mode, 0 near mode.
        engine::PlayerPrefs::SetInt("MapOpeType", 1);
        map_ = engine::GameObject::Create("SceneManager")->AddComponent<game::MainSceneManager>();
        StepFrames(1);
        map_->InitCamera();
        // Set by hand so that the camera follows its targets from a case's first step, without
        // waiting for the start-up routine.
        map_->enableLerp = true;
        // Nulls are recorded too, so the size of taps_ counts reports, not buildings.
        tapToken_ = game::MainSceneBuildingTag::tapBuildingEvent().Subscribe(
            [this](game::MainSceneBuildingTag* tag) { taps_.push_back(tag); });
    }
    // The event is reached through a static accessor and its handler holds `this`; left
    // subscribed, it would write into a destroyed fixture when a later test taps.
    void TearDown() override {
        game::MainSceneBuildingTag::tapBuildingEvent().Unsubscribe(tapToken_);
        hftest::EngineFixture::TearDown();
    }
    // The delta defaults to zero, so the start and end of a drag carry no movement of their own.
    engine::PointerEventData Pointer(engine::Vector2 position, engine::Vector2 delta = {}) {
        engine::PointerEventData data(nullptr);
        data.set_position(position);
        data.set_delta(delta);
        return data;
    }
    // A positive delta is a growing gap, which leads from far to near mode; a negative one leads
    // back.
    gestures::PinchGesture Pinch(float delta,
                                 gestures::GesturePhase phase = gestures::GesturePhase::Updated) {
        gestures::PinchGesture pinch;
        pinch.Delta = delta;
        pinch.Phase = phase;
        return pinch;
    }
    // A building of that type with a tap box on the building layer at `position`; its check points
    // sit at the given offsets.
    game::MainSceneBuildingTag* Building(game::BuildingType type, Vector3 position,
                                         std::vector<Vector3> points) {
        auto* go = engine::GameObject::Create("Building");
        go->transform()->set_position(position);
        go->set_layer(game::MainSceneManager::kBuildingLayer);
        go->AddComponent<engine::BoxCollider>();
        auto* tag = go->AddComponent<game::MainSceneBuildingTag>();
        tag->buildingType = type;
        // A yaw chosen as a marker: the cases recognise that the camera was centred on this
        // building by finding 42 in camEulrY.
        tag->camCenterY = 42.0f;
        auto* checker = go->AddComponent<game::ScreenViewChecker>();
        // The offsets are local to the building, so they move with it; an empty list leaves the
        // checker without points.
        for (Vector3 offset : points) {
            auto* point = engine::GameObject::Create("Point");
            point->transform()->SetParent(go->transform(), false);
            point->transform()->set_localPosition(offset);
            checker->checkPoints.emplace_back(point->transform());
        }
        return tag;
    }
    // The screen point of a world position.
    engine::Vector2 ScreenOf(Vector3 world) {
        // The depth is dropped, so pass only positions in front of the camera: one behind it would
        // still yield an x and y.
        const Vector3 p = camera_->WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    engine::GameObject* rig_ = nullptr;
    engine::Camera* camera_ = nullptr;
    game::MainSceneManager* map_ = nullptr;
    std::vector<game::MainSceneBuildingTag*> taps_;
    base::EventToken tapToken_ = 0;
};

// Phases 0, 1 and 2 start, move and end the drag. 600 moves in one direction push far beyond the
// map, so the final position is a corner of the allowed area and not the sum of the deltas.
TEST_F(MapCameraTest, FarModeStartsAtItsDefaultPoseAndDragsStayWithinTheMap) {
    hftest::ExpectVectorNear(rig_->transform()->localPosition(), map_->defaultPos1, "far rig", 1e-4f);
    hftest::ExpectVectorNear(camera_->transform()->localEulerAngles(), map_->defaultCamEulr1, "far camera",
                             1e-3f);
    map_->ProcessDragScreen(0, Pointer({400, 300}));
    for (int frame = 0; frame < 600; ++frame) {
        map_->ProcessDragScreen(1, Pointer({400, 300}, {-500.0f, 800.0f}));
        StepFrames(1);
    }
    map_->ProcessDragScreen(2, Pointer({400, 300}));
    // The target itself is held at the bound and compares exactly; the rig only approaches it,
    // hence the tolerance below.
    EXPECT_FLOAT_EQ(map_->camPos.x, -33.0f);
    EXPECT_FLOAT_EQ(map_->camPos.z, 61.0f);
    EXPECT_NEAR(rig_->transform()->localPosition().x, -33.0f, 1e-3f);
    EXPECT_NEAR(rig_->transform()->localPosition().z, 61.0f, 1e-3f);
    EXPECT_FLOAT_EQ(map_->camLerpSpeed, map_->camDragSpeed);
}

// A drag to the right lowers the target yaw at once, while the rig turns toward it over the
// following frames.
TEST_F(MapCameraTest, NearModeDragsTurnTheRigTowardTheTargetYaw) {
    map_->OnCameraModeChange(0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MapOpeType", -1), 0) << "the debug switch stores the mode";
    map_->InitCamToDefalut();
    hftest::ExpectVectorNear(rig_->transform()->localPosition(), map_->defaultPos0, "near rig", 1e-4f);
    const float yaw = map_->camEulrY;
    map_->ProcessDragScreen(1, Pointer({400, 300}, {30.0f, 0.0f}));
    EXPECT_LT(map_->camEulrY, yaw);
    // Time for the rig to come within a twentieth of a degree of the target.
    StepSeconds(3.0f);
    EXPECT_NEAR(rig_->transform()->eulerAngles().y, map_->camEulrY, 0.05f);
}

TEST_F(MapCameraTest, PinchingInEntersNearModeAndPinchingOutReturnsToTheRememberedRigPosition) {
    // A target away from the default far position, so that a return to the remembered place can be
    // told from a reset.
    map_->camPos = Vector3(5.0f, 20.06f, 40.0f);
    StepSeconds(3.0f);
    const Vector3 before = rig_->transform()->localPosition();
    // The step limit turns a switch that never happens into a failed assertion instead of an
    // endless loop.
    for (int step = 0; step < 2000 && map_->camMode == 1; ++step) {
        map_->OnPinchEvent(Pinch(300.0f));
        StepFrames(1);
    }
    ASSERT_EQ(map_->camMode, 0);
    hftest::ExpectVectorNear(rig_->transform()->localPosition(), map_->defaultPos0, "near rig", 1e-4f);
    hftest::ExpectVectorNear(camera_->transform()->localPosition(), Vector3::zero(), "near camera", 1e-4f);
    map_->OnPinchEvent(Pinch(300.0f));
    EXPECT_EQ(map_->camMode, 0) << "a growing gap in near mode does nothing";
    // One shrinking step is enough to leave near mode, whereas entering it may take many growing
    // ones.
    map_->OnPinchEvent(Pinch(-50.0f));
    EXPECT_EQ(map_->camMode, 1);
    EXPECT_NEAR(rig_->transform()->localPosition().x, before.x, 0.05f) << "not the default far position";
    EXPECT_NEAR(rig_->transform()->localPosition().z, before.z, 0.05f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MapOpeType", -1), 1) << "pinching does not store the mode";
    map_->OnPinchEvent(Pinch(0.0f, gestures::GesturePhase::Ended));
    EXPECT_FALSE(map_->usePinch);
}

TEST_F(MapCameraTest, ADragInProgressIgnoresTapsAndATapAfterItsEndCounts) {
    map_->ProcessDragScreen(0, Pointer({400, 300}));
    map_->ProcessClickScreen(Pointer({400, 300}));
    EXPECT_TRUE(taps_.empty());
    // The end phase lifts the block: the first tap left no entry at all, while this next one
    // leaves a null entry.
    map_->ProcessDragScreen(2, Pointer({400, 300}));
    map_->ProcessClickScreen(Pointer({400, 300}));
    ASSERT_EQ(taps_.size(), 1u);
    EXPECT_EQ(taps_[0], nullptr) << "a tap on nothing deselects";
}

TEST_F(MapCameraTest, TapsSelectBuildingsAndCentreOnlyOnHalfHiddenOnes) {
    // The camera looks down the rig's forward axis; put buildings straight ahead of it.
    const Vector3 ahead = camera_->transform()->position() + camera_->transform()->forward() * 20.0f;
    auto* seen = Building(game::BuildingType::Silo, ahead, {{0, 0, 0}});
    map_->ProcessClickScreen(Pointer(ScreenOf(ahead)));
    ASSERT_EQ(taps_.size(), 1u);
    EXPECT_EQ(taps_[0], seen);
    EXPECT_FLOAT_EQ(map_->camLerpSpeed, 15.0f) << "a fully visible building does not move the camera";

    // Destroyed at once because the next building takes the same spot, and two overlapping boxes
    // would leave it open which one the tap hits.
    engine::Object::DestroyImmediate(seen->gameObject());
    // The first point lies straight ahead, the second 500 units to the side and out of view: half
    // hidden.
    auto* half = Building(game::BuildingType::FoodMill, ahead, {{0, 0, 0}, {500.0f, 0, 0}});
    // Entered by hand, since this case does not call CollectBuildingTags.
    map_->allBuildingTags.emplace(game::BuildingType::FoodMill,
                                  engine::Ref<game::MainSceneBuildingTag>(half));
    map_->ProcessClickScreen(Pointer(ScreenOf(ahead)));
    ASSERT_EQ(taps_.size(), 2u);
    EXPECT_EQ(taps_[1], half);
    EXPECT_FLOAT_EQ(map_->camEulrY, 42.0f);
    EXPECT_FLOAT_EQ(map_->camLerpSpeed, map_->buildingCenterSpeed);
}

TEST_F(MapCameraTest, TappingTheMapHorseMakesItPlay) {
    const Vector3 ahead = camera_->transform()->position() + camera_->transform()->forward() * 20.0f;
    auto* horse = engine::GameObject::Create("Horse");
    horse->transform()->set_position(ahead);
    // The horse shares the buildings' layer but has no building tag, so a tap can hit it without
    // selecting anything.
    horse->set_layer(game::MainSceneManager::kBuildingLayer);
    horse->AddComponent<engine::BoxCollider>();
    auto* behaviour = horse->AddComponent<game::RoleAiBehavior>();
    std::vector<game::RoleAiBehavior::Status> statuses;
    behaviour->stateStartEvent.Subscribe([&](game::RoleAiBehavior::Status s) { statuses.push_back(s); });
    map_->ProcessClickScreen(Pointer(ScreenOf(ahead)));
    EXPECT_TRUE(statuses.empty()) << "only the map's own horse reacts";
    // The same tap at the same place now has an effect; only the manager's reference to this horse
    // has changed.
    map_->horseBehavior = engine::Ref<game::RoleAiBehavior>(behaviour);
    map_->ProcessClickScreen(Pointer(ScreenOf(ahead)));
    EXPECT_EQ(statuses, std::vector<game::RoleAiBehavior::Status>{game::RoleAiBehavior::Status::PlayPos});
    // A hit without a tag reports nothing, unlike a miss, which reports null.
    EXPECT_TRUE(taps_.empty()) << "a hit that is no building selects nothing";
}

// With no Stable registered, the request leaves both the target and the speed of 15 as they were.
// Once one is collected, the same request sets position, yaw and speed.
TEST_F(MapCameraTest, CentringTargetsTheBuildingsPointAndYawAndIgnoresUnknownTypes) {
    const Vector3 before = map_->camPos;
    map_->OnCenterCameraEvent(game::BuildingType::Stable);
    hftest::ExpectVectorNear(map_->camPos, before, "target", 1e-6f);
    EXPECT_FLOAT_EQ(map_->camLerpSpeed, 15.0f);

    auto* tag = Building(game::BuildingType::Stable, {3.0f, 0.0f, 12.0f}, {});
    tag->uiPoint = engine::Ref<engine::Transform>(tag->transform());
    auto* root = engine::GameObject::Create("Buildings");
    // The world position is kept on reparenting, so the building stays at x 3, z 12 as the
    // expectations below assume.
    tag->transform()->SetParent(root->transform(), true);
    map_->CollectBuildingTags(root);
    map_->OnCenterCameraEvent(game::BuildingType::Stable);
    EXPECT_FLOAT_EQ(map_->camPos.x, 3.0f);
    // The target stands 35 units from the building along z: 12 + 35 = 47. The x is taken over
    // unchanged.
    EXPECT_FLOAT_EQ(map_->camPos.z, 47.0f);
    EXPECT_FLOAT_EQ(map_->camEulrY, 42.0f);
    EXPECT_FLOAT_EQ(map_->camLerpSpeed, 5.0f);
}

// The horse is placed 10 units ahead of the camera, then 10 behind it. No frame is stepped in
// between, so the change of status comes from CheckScreenEdge itself.
TEST_F(MapCameraTest, TheHorseComesBackToTheCentreWhenItLeavesTheScreen) {
    auto* horse = engine::GameObject::Create("Horse");
    auto* behaviour = horse->AddComponent<game::RoleAiBehavior>();
    horse->AddComponent<game::ScreenViewChecker>();
    map_->horseBehavior = engine::Ref<game::RoleAiBehavior>(behaviour);
    horse->transform()->set_position(camera_->transform()->position() +
                                     camera_->transform()->forward() * 10.0f);
    map_->CheckScreenEdge();
    EXPECT_EQ(behaviour->curStatus, game::RoleAiBehavior::Status::Idle);
    horse->transform()->set_position(camera_->transform()->position() -
                                     camera_->transform()->forward() * 10.0f);
    map_->CheckScreenEdge();
    EXPECT_EQ(behaviour->curStatus, game::RoleAiBehavior::Status::MoveCenter);
}

} // namespace maptest
