// The camera, raycast and animation forms of the studio's utilities, and the optional sprite.
#include "runtime/engine/anim/Animation.h"
#include "runtime/engine/anim/AnimationClip.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/ObjectRegistry.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/BoxCollider.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/render/Texture2D.h"
#include "studio/core/util/AnimationUtil.h"
#include "studio/core/util/RayUtil.h"
#include "studio/core/values/OptionalValue.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace utiltest {

// Gives the tests an engine to create objects in, plus a camera and the middle of the screen,
// where the ray runs straight along the camera's view.
class RayAnimationUtilTest : public hftest::EngineFixture {
protected:
    engine::Camera* CameraAtOrigin() {
        auto* go = engine::GameObject::Create("Camera");
        return go->AddComponent<engine::Camera>();
    }
    engine::Vector3 ScreenCentre() {
        return {engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f, 0.0f};
    }
};

// The camera stands at (0, 5, 0) looking along +z with a box centred 10 units ahead, so each
// expected result follows from simple distances.
TEST_F(RayAnimationUtilTest, CameraRaysMeetPlanesAndHitCollidersAhead) {
    auto* camera = CameraAtOrigin();
    camera->transform()->set_position({0.0f, 5.0f, 0.0f});
    auto* box = engine::GameObject::Create("Box");
    box->transform()->set_position({0.0f, 5.0f, 10.0f});
    auto* collider = box->AddComponent<engine::BoxCollider>();
    // The frame is stepped after both objects are placed and before the first cast.
    StepFrames(1);

    const engine::Ray centre = studio::RayUtil::GetRayByScreenPos(camera, ScreenCentre());
    EXPECT_NEAR(centre.direction().z, 1.0f, 1e-4f);
    // The ray starts at z 0 with direction z 1, so the factor is (4 - 0) / 1 = 4. Its y direction
    // is 0, which keeps y at 5.
    const engine::Vector3 onPlane = studio::RayUtil::GetWorldPosByZ(camera, ScreenCentre(), 4.0f);
    EXPECT_NEAR(onPlane.z, 4.0f, 1e-4f);
    EXPECT_NEAR(onPlane.y, 5.0f, 1e-4f);

    engine::RaycastHit hit;
    EXPECT_TRUE(studio::RayUtil::RaycastByScreenPos(camera, ScreenCentre(), hit));
    EXPECT_EQ(hit.collider, collider);
    // The viewport middle (0.5, 0.5) is the same ray as the screen centre, so it must find the
    // same box.
    EXPECT_EQ(studio::RayUtil::RaycastByViewPort(camera, {0.5f, 0.5f, 0.0f}), collider);
    // The target at z 20 lies beyond the box at z 10, which shows that the cast reports what
    // stands in between.
    EXPECT_EQ(studio::RayUtil::RaycastByWorldPos(camera, {0.0f, 5.0f, 20.0f}), collider);
    EXPECT_EQ(studio::RayUtil::RaycastByWorldPos(camera, {0.0f, 5.0f, -20.0f}), nullptr)
        << "behind the camera";
    // A float as third argument selects the overload that returns the collider. The limit of 5
    // ends well before the box.
    EXPECT_EQ(studio::RayUtil::RaycastByScreenPos(camera, ScreenCentre(), 5.0f), nullptr)
        << "beyond the distance";
    EXPECT_EQ(studio::RayUtil::RaycastByScreenPos(nullptr, ScreenCentre()), nullptr);

    // The offset (3, 0, 0) comes back with x 1, so the ray holds a unit direction.
    const engine::Ray towards = studio::RayUtil::GetRayByWorldPos(camera, {3.0f, 5.0f, 0.0f});
    EXPECT_NEAR(towards.direction().x, 1.0f, 1e-4f);
    // A ray parallel to the plane has no such point.
    const engine::Vector3 none = studio::RayUtil::GetWorldPosByY(towards, 1.0f);
    EXPECT_FALSE(std::isfinite(none.x) && std::isfinite(none.z));
}

TEST_F(RayAnimationUtilTest, SamplingALegacyClipPosesItAtTheTimeAndLeavesTheStateDisabled) {
    auto* go = engine::GameObject::Create("Horse");
    auto* animation = go->AddComponent<engine::Animation>();
    auto* walk = engine::ObjectRegistry::Current()->Create<engine::AnimationClip>("walk", 2.0f);
    auto* trot = engine::ObjectRegistry::Current()->Create<engine::AnimationClip>("trot", 4.0f);
    animation->AddClip(walk);
    animation->AddClip(trot);
    // The default clip is what the empty name stands for in the lookups and samples below.
    animation->set_clip(walk);

    EXPECT_EQ(studio::AnimationUtil::GetAnimState(animation, "")->name(), "walk");
    EXPECT_EQ(studio::AnimationExtensions::GetAnimState(animation, "trot")->name(), "trot");
    EXPECT_EQ(studio::AnimationUtil::GetAnimState(animation, "gallop"), nullptr);

    // With the last argument true the time is a fraction of the clip: 0.5 of trot's 4 seconds is 2
    // seconds.
    studio::AnimationUtil::Sample(animation, 0.5f, "trot", true);
    ASSERT_TRUE(trot->lastSampledTime().has_value());
    EXPECT_FLOAT_EQ(*trot->lastSampledTime(), 2.0f);
    EXPECT_FALSE(animation->GetState("trot")->enabled());

    // With false the time is in seconds, so 1.5 arrives unchanged and is not scaled by walk's
    // length of 2.
    studio::AnimationUtil::Sample(animation, 1.5f, "", false);
    ASSERT_TRUE(walk->lastSampledTime().has_value());
    EXPECT_FLOAT_EQ(*walk->lastSampledTime(), 1.5f);
    studio::AnimationUtil::Sample(animation, 1.0f, "gallop", false); // no state: nothing
    // The last two calls have no expectation after them: they pass by returning without a crash.
    studio::AnimationUtil::Sample(static_cast<engine::Animation*>(nullptr), 1.0f, "walk", false);
}

TEST_F(RayAnimationUtilTest, OptionalSpritesCompareByIdentityAndNone) {
    auto* texture = engine::ObjectRegistry::Current()->Create<engine::Texture2D>(4, 4);
    auto* a = engine::Sprite::Create(texture, engine::Rect{0, 0, 2, 2}, engine::Vector2{0.5f, 0.5f});
    // Both sprites share texture, rectangle and pivot, so a comparison by content would call them
    // equal and only identity tells them apart.
    auto* b = engine::Sprite::Create(texture, engine::Rect{0, 0, 2, 2}, engine::Vector2{0.5f, 0.5f});
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    studio::OptionalSprite none1(static_cast<engine::Sprite*>(nullptr));
    studio::OptionalSprite none2(static_cast<engine::Sprite*>(nullptr));
    studio::OptionalSprite withA(a);
    studio::OptionalSprite alsoA(a);
    studio::OptionalSprite withB(b);
    // Built without a value, unlike none1 and none2, which are given a null sprite explicitly. It
    // must still differ from a real sprite and read as null.
    studio::OptionalSprite unused;
    EXPECT_TRUE(none1.ValueIsEquals(&none2));
    EXPECT_FALSE(none1.ValueIsEquals(&withA));
    EXPECT_TRUE(withA.ValueIsEquals(&alsoA));
    EXPECT_FALSE(withA.ValueIsEquals(&withB));
    EXPECT_FALSE(unused.ValueIsEquals(&withA));
    EXPECT_EQ(withA.Value().get(), a);
    EXPECT_EQ(unused.Value().get(), nullptr);
}

} // namespace utiltest
