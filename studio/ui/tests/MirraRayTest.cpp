// Picking under the finger: camera rays, raycasts with the default mask and distances, the plane
// points, the box test and the mapping between two cameras.
#include "studio/ui/MirraRay.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/math/Quaternion.h"
#include "runtime/engine/physics/BoxCollider.h"
#include "runtime/engine/physics/PhysicsSystem.h"
#include "runtime/engine/render/Camera.h"
#include "testing/engine/EngineFixture.h"

#include "studio/ui/tests/VectorExpect.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Vector3;
using studio::MirraRay;

constexpr float kRayTolerance = 1e-3f;

// The camera sits at the origin with a known resolution, so a ray through the screen centre runs
// along +Z and a box at (0, 0, z) lies z units away on it.
class MirraRayTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::BindPhysics(engine());
        // The centre (400, 300) used by the tests is half of this resolution, so the two values
        // have to change together.
        engine::Screen::SetResolution(800, 600, true);
        // At the origin looking down +Z: the screen's centre looks straight ahead.
        auto* go = engine::GameObject::Create("Main Camera");
        // The overloads that take no camera find theirs through this tag; NoCameraGivesNoHit
        // removes it and gets no hit.
        go->set_tag("MainCamera");
        camera_ = go->AddComponent<engine::Camera>();
        // 50 lies between the Near box at 10 and the Far box at 100, which lets one scene show
        // both a hit and a ray that ends too early.
        camera_->set_farClipPlane(50.0f);
    }
    engine::BoxCollider* Box(const std::string& name, Vector3 position, int layer = 0) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->set_position(position);
        go->set_layer(layer);
        return go->AddComponent<engine::BoxCollider>();
    }
    const Vector3 centre_{400, 300, 0};
    engine::Camera* camera_ = nullptr;
};

TEST_F(MirraRayTest, RaycastsSkipTheIgnoreRaycastLayerAndReachAsFarAsTheyAreTold) {
    // This box stands in front of Near on the same ray, so a mask that let layer 2 through would
    // report it instead.
    auto* ignored = Box("Ignored", {0, 0, 5}, 2);
    auto* near = Box("Near", {0, 0, 10});
    auto* far = Box("Far", {0, 0, 100}, 3);

    engine::RaycastHit hit;
    ASSERT_TRUE(MirraRay::RaycastByScreenPos(camera_, centre_, hit));
    EXPECT_EQ(hit.collider, near) << "the default mask never reports layer 2";
    EXPECT_EQ(MirraRay::RaycastByScreenPos(centre_), near) << "main camera";
    // -1 has every bit set, so layer 2 counts as well and the closest box, at 5, wins.
    EXPECT_EQ(MirraRay::RaycastByScreenPos(camera_, centre_, -1), ignored) << "every layer";
    EXPECT_EQ(MirraRay::RaycastByViewPort(Vector3(0.5f, 0.5f, 0)), near);

    // Without a distance the camera's far plane (50) ends the ray; Raycast alone is unlimited.
    const int farOnly = 1 << 3;
    EXPECT_EQ(MirraRay::RaycastByScreenPos(camera_, centre_, farOnly), nullptr);
    EXPECT_FALSE(MirraRay::RaycastByViewPort(camera_, Vector3(0.5f, 0.5f, 0), hit, farOnly));
    // The float before the mask is a distance: 200 replaces the far plane and reaches the box at
    // 100. With an int alone in that place, as above, the value is the mask.
    EXPECT_EQ(MirraRay::RaycastByScreenPos(camera_, centre_, 200.0f, farOnly), far);
    EXPECT_EQ(MirraRay::Raycast(engine::Ray({0, 0, 0}, {0, 0, 1}), farOnly), far);
    // The world point only gives the direction. The ray still ends at 50, although the point
    // itself is at 100.
    EXPECT_EQ(MirraRay::RaycastByWorldPos(Vector3(0, 0, 100), farOnly), nullptr) << "far plane";
    EXPECT_EQ(MirraRay::RaycastByWorldPos(camera_, Vector3(0, 0, 100), 1000.0f, farOnly), far);
    EXPECT_EQ(MirraRay::RaycastByScreenPos(camera_, {0, 0, 0}), nullptr) << "a corner sees nothing";
}

TEST_F(MirraRayTest, NoCameraGivesNoHit) {
    Box("Near", {0, 0, 10});
    // The box stays in front of the camera, so the misses below come from the lost tag and not
    // from an empty scene.
    camera_->gameObject()->set_tag("Untagged");
    engine::RaycastHit hit;
    EXPECT_FALSE(MirraRay::RaycastByScreenPos(centre_, hit));
    EXPECT_EQ(MirraRay::RaycastByWorldPos(Vector3(0, 0, 10)), nullptr);
}

TEST_F(MirraRayTest, PlanePointsBoxTestAndCameraMapping) {
    const engine::Ray ray({1, 2, 3}, {1, 1, 0});
    // Going from x = 1 to x = 4 takes 3 along x, and y gains the same 3 because the direction is
    // (1, 1, 0), which gives (4, 5, 3).
    hftest::ExpectVectorNear(MirraRay::GetWorldPosByX(ray, 4), {4, 5, 3}, "by x", kRayTolerance);
    // y = 0 lies behind the ray's origin at y = 2, so the plane is met on the whole line and not
    // only ahead of the origin.
    hftest::ExpectVectorNear(MirraRay::GetWorldPosByY(ray, 0), {-1, 0, 3}, "by y", kRayTolerance);
    hftest::ExpectVectorNear(MirraRay::GetWorldPosByZ(camera_, centre_, 7), {0, 0, 7},
                             "by z through the screen centre", kRayTolerance);
    hftest::ExpectVectorNear(MirraRay::RayByWorldPos(Vector3(0, 3, 4)).direction(), {0, 0.6f, 0.8f},
                             "towards a point", kRayTolerance);

    // A target scaled by 2 at x = 10 with a unit box centred at local (1, 0, 0): the box's centre
    // moves to x = 12, its size stays 1.
    auto* target = engine::GameObject::Create("Target")->transform();
    target->set_position({10, 0, 0});
    target->set_localScale({2, 2, 2});
    const engine::Bounds box({1, 0, 0}, {1, 1, 1});
    auto along = [](float x) { return engine::Ray({x, 0, -5}, {0, 0, 1}); };
    EXPECT_TRUE(MirraRay::IsRayInTargetBounds(along(12.0f), target, box));
    // The box covers x 11.5 to 12.5. If the scale also enlarged it, it would reach from 11 to 13
    // and 12.8 would hit.
    EXPECT_FALSE(MirraRay::IsRayInTargetBounds(along(12.8f), target, box)) << "the box is not enlarged";
    // 11 is where the centre would be if the target's scale were not applied to the local centre.
    EXPECT_FALSE(MirraRay::IsRayInTargetBounds(along(11.0f), target, box));
    EXPECT_FALSE(MirraRay::IsRayInTargetBounds(along(12.0f), nullptr, box));

    const Vector3 p(1.5f, -0.5f, 8.0f);
    hftest::ExpectVectorNear(MirraRay::ConvertCameraPos(p, camera_, camera_), p, "same camera",
                             kRayTolerance);
    // A second camera 10 to the right shows the same screen point 10 to the right.
    auto* other = engine::GameObject::Create("Other")->AddComponent<engine::Camera>();
    // Neither camera is turned, so moving the second one by 10 moves the mapped point by exactly
    // that much, with the depth of 8 kept.
    other->transform()->set_position({10, 0, 0});
    hftest::ExpectVectorNear(MirraRay::ConvertCameraPos(p, camera_, other), p + Vector3(10, 0, 0),
                             "shifted camera", kRayTolerance);
}

} // namespace
