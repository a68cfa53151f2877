#include "framework/core/extensions/CameraUtils.h"
#include "framework/core/extensions/InputViews.h"
#include "framework/core/extensions/RectTransformExtensions.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/audio/AudioListener.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/input/InputSimulator.h"
#include "runtime/engine/math/Quaternion.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace fw {
namespace {

class CameraTest : public hftest::EngineFixture {
protected:
    engine::Camera* MakeCamera(const std::string& name = "Main") {
        auto* go = engine::GameObject::Create(name);
        auto* camera = go->AddComponent<engine::Camera>();
        camera->set_orthographic(true);
        camera->set_orthographicSize(5.0f);
        go->transform()->set_position(engine::Vector3(0, 0, -10));
        return camera;
    }
};

TEST_F(CameraTest, CloneCopiesSettingsAndSilencesTheListener) {
    auto* main = MakeCamera("Main");
    main->set_fieldOfView(42.0f);
    main->gameObject()->AddComponent<engine::AudioListener>();
    auto* clone = CameraUtils::CloneCamera(main);
    EXPECT_EQ(clone->gameObject()->name(), "Main_clone");
    EXPECT_FLOAT_EQ(clone->fieldOfView(), 42.0f);
    EXPECT_FALSE(clone->gameObject()->GetComponent<engine::AudioListener>()->enabled());
    EXPECT_TRUE(main->gameObject()->GetComponent<engine::AudioListener>()->enabled());
}

TEST_F(CameraTest, AdjustedCentreKeepsTheViewInsideTheArea) {
    auto* camera = MakeCamera();
    const float halfWidth = 5.0f * camera->aspect();
    const Edges area{{-20, 0, 0}, {20, 0, 0}, {0, 20, 0}, {0, -20, 0}};
    struct Case {
        float x, y, ex, ey;
    };
    for (const Case& c : {Case{0, 0, 0, 0}, Case{3, -4, 3, -4}, Case{0, 100, 0, 15}, Case{0, -100, 0, -15},
                          Case{100, 0, 20 - halfWidth, 0}, Case{-100, 0, -20 + halfWidth, 0}}) {
        const engine::Vector2 p = CameraUtils::GetAdjustedWorldCenterPoint(camera, area, c.x, c.y);
        EXPECT_NEAR(p.x, c.ex, 1e-3f) << c.x << "," << c.y;
        EXPECT_NEAR(p.y, c.ey, 1e-3f) << c.x << "," << c.y;
    }
    // An area narrower than the view pins the camera to its lower limit.
    const Edges narrow{{-20, 0, 0}, {20, 0, 0}, {0, 2, 0}, {0, -2, 0}};
    EXPECT_NEAR(CameraUtils::GetAdjustedWorldCenterPoint(camera, narrow, 0, 0).y, 3.0f, 1e-3f);
    camera->transform()->set_position(engine::Vector3(0, 100, -10));
    CameraUtils::FixCameraToBoundries(camera, camera->transform(), area, true, false);
    EXPECT_FLOAT_EQ(camera->transform()->position().y, 100.0f);
    CameraUtils::FixCameraToBoundries(camera, camera->transform(), area, false, true);
    EXPECT_NEAR(camera->transform()->position().y, 15.0f, 1e-3f);
    EXPECT_FLOAT_EQ(camera->transform()->position().z, -10.0f);
}

TEST_F(CameraTest, CaptureCameraDrawsIntoItsOwnTarget) {
    auto* main = MakeCamera();
    CaptureCamera capture(main);
    ASSERT_NE(capture.Texture(), nullptr);
    EXPECT_FALSE(capture.Camera()->enabled());
    EXPECT_EQ(capture.Camera()->targetTexture(), capture.Texture());
    capture.Capture();
}

TEST_F(CameraTest, SceneCameraAppliesTheBackgroundRotationAfreshEachFrame) {
    auto* camera = MakeCamera();
    camera->set_orthographic(false);
    auto* view = camera->gameObject()->AddComponent<SceneCamera>();
    auto* background = engine::GameObject::Create("Background");
    background->transform()->set_rotation(engine::Quaternion::Euler(engine::Vector3(0, 90, 0)));
    view->background = background;
    StepFrames(1);
    const engine::Vector3 first = camera->transform()->position();
    StepFrames(3);
    const engine::Vector3 later = camera->transform()->position();
    EXPECT_NEAR(first.x, later.x, 1e-4f);
    EXPECT_NEAR(first.z, later.z, 1e-4f);
    EXPECT_NEAR(std::fabs(first.x),
                view->orthographicSize * 0.5f * std::tan(camera->fieldOfView() * 0.017453292f) *
                    std::max(1.0f, camera->aspect()),
                1e-3f);
    EXPECT_FLOAT_EQ(view->normal.z, 1.0f);
}

class GestureTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        gestures = engine::GameObject::Create("Gestures")->AddComponent<GestureController>();
        gestures->dragThreshold = 10.0f;
        gestures->SubscribeOnSwipeEvent([this] { ++swipes; });
    }
    GestureController* gestures = nullptr;
    int swipes = 0;
};

TEST_F(GestureTest, AMousePressFiresAtMostOnceWhenItMovesFarEnough) {
    engine::InputSimulator::PressMouse({100, 100});
    StepFrames(3);
    EXPECT_EQ(swipes, 0); // held still
    engine::InputSimulator::MoveMouse({105, 100});
    StepFrames(1);
    EXPECT_EQ(swipes, 0);
    engine::InputSimulator::MoveMouse({150, 100});
    StepFrames(1);
    engine::InputSimulator::MoveMouse({200, 100});
    StepFrames(1);
    EXPECT_EQ(swipes, 1);
    engine::InputSimulator::ReleaseMouse();
    StepFrames(1);
    engine::InputSimulator::PressMouse({200, 100});
    StepFrames(1);
    engine::InputSimulator::MoveMouse({300, 100});
    StepFrames(1);
    EXPECT_EQ(swipes, 2);
}

TEST_F(GestureTest, TouchEndingAwayFromItsStartIsASwipe) {
    engine::Application::set_platform(engine::RuntimePlatform::Android);
    engine::InputSimulator::PressFinger(0, {100, 100});
    StepFrames(1);
    engine::InputSimulator::MoveFinger(0, {160, 100});
    StepFrames(1);
    engine::InputSimulator::ReleaseFinger(0);
    StepFrames(1);
    EXPECT_EQ(swipes, 1);
    EXPECT_TRUE(LogContains("Gesture Controller : Swipe Detected"));
    EXPECT_TRUE(gestures->touchPositions.empty());
    // A tap in place is no swipe.
    engine::InputSimulator::PressFinger(0, {300, 300});
    StepFrames(1);
    engine::InputSimulator::ReleaseFinger(0);
    StepFrames(1);
    EXPECT_EQ(swipes, 1);
}

class RectTest : public hftest::EngineFixture {
protected:
    engine::RectTransform* MakeRect(engine::Vector2 pivot) {
        auto* go = engine::GameObject::Create("Rect");
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->set_anchorMin({0.5f, 0.5f});
        rt->set_anchorMax({0.5f, 0.5f});
        rt->set_sizeDelta({100, 50});
        rt->set_pivot(pivot);
        return rt;
    }
};

TEST_F(RectTest, SetWidthGrowsAboutThePivot) {
    struct Case {
        float pivotX;
        float leftGrowth, rightGrowth;
    };
    for (const Case& c : {Case{0.5f, 50, 50}, Case{0.0f, 0, 100}, Case{1.0f, 100, 0}}) {
        auto* rt = MakeRect({c.pivotX, 0.5f});
        const engine::Vector2 beforeMin = rt->offsetMin();
        const engine::Vector2 beforeMax = rt->offsetMax();
        RectTransformExtensions::SetWidth(rt, 200);
        EXPECT_FLOAT_EQ(RectTransformExtensions::GetWidth(rt), 200.0f) << c.pivotX;
        EXPECT_FLOAT_EQ(RectTransformExtensions::GetHeight(rt), 50.0f) << c.pivotX;
        EXPECT_FLOAT_EQ(beforeMin.x - rt->offsetMin().x, c.leftGrowth) << c.pivotX;
        EXPECT_FLOAT_EQ(rt->offsetMax().x - beforeMax.x, c.rightGrowth) << c.pivotX;
    }
    auto* rt = MakeRect({0.5f, 0.5f});
    RectTransformExtensions::SetHeight(rt, 10);
    EXPECT_FLOAT_EQ(RectTransformExtensions::GetSize(rt).y, 10.0f);
}

TEST_F(RectTest, CornerPlacementAndPivotSetters) {
    auto* rt = MakeRect({0.5f, 0.5f});
    rt->set_localPosition(engine::Vector3(0, 0, 7));
    RectTransformExtensions::SetLeftBottomPosition(rt, {10, 20});
    EXPECT_FLOAT_EQ(rt->localPosition().x, 60.0f);
    EXPECT_FLOAT_EQ(rt->localPosition().y, 45.0f);
    EXPECT_FLOAT_EQ(rt->localPosition().z, 7.0f);
    RectTransformExtensions::SetRightTopPosition(rt, {10, 20});
    EXPECT_FLOAT_EQ(rt->localPosition().x, -40.0f);
    EXPECT_FLOAT_EQ(rt->localPosition().y, -5.0f);
    RectTransformExtensions::SetPivotAndAnchors(rt, {0, 1});
    EXPECT_EQ(rt->anchorMax().y, 1.0f);
    RectTransformExtensions::SetPivotX(rt, 0.25f);
    EXPECT_EQ(rt->pivot().y, 1.0f);
    EXPECT_EQ(rt->pivot().x, 0.25f);
}

} // namespace
} // namespace fw
