// The studio's collider hit tests against boxes in front of a main camera that looks along +z.
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/input/InputSimulator.h"
#include "runtime/engine/physics/BoxCollider.h"
#include "runtime/engine/physics/Rigidbody.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/MeshRenderer.h"
#include "studio/ui/MCCollider.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace mccollidertest {

using studio::MCCollider;

// The tag marks the camera as the main one, for the calls below that pass no camera. It is left
// where it was created, so the distances of the boxes are also their z values.
class MCColliderTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* go = engine::GameObject::Create("Main Camera");
        go->set_tag("MainCamera");
        camera_ = go->AddComponent<engine::Camera>();
    }
    // A unit box on the view's centre line at that distance.
    engine::BoxCollider* BoxAt(float z, engine::Transform* parent = nullptr, float x = 0.0f) {
        auto* go = engine::GameObject::Create("Box", parent);
        // The position is set in world space after the parent is attached, so z stays the distance
        // from the camera for a child box too.
        go->transform()->set_position({x, 0.0f, z});
        return go->AddComponent<engine::BoxCollider>();
    }
    // The middle of the screen in pixels, as the screen forms expect. The viewport form of
    // GetTouchHit takes fractions from 0 to 1 instead.
    engine::Vector3 Centre() const {
        return {engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f, 0.0f};
    }

    engine::Camera* camera_ = nullptr;
};

TEST_F(MCColliderTest, TheCameraLessColliderHitReachesOnly100ButTheOtherFormsReach1000) {
    auto* far = BoxAt(150.0f);
    StepFrames(1);

    const engine::RaycastHit withCamera = MCCollider::GetColliderHit(camera_, far, Centre());
    EXPECT_EQ(withCamera.collider, far);
    // The ray meets the front face of the unit box, half a unit before its centre: 150 - 0.5 =
    // 149.5.
    EXPECT_NEAR(withCamera.point.z, 149.5f, 1e-3f);
    EXPECT_EQ(withCamera.transform(), far->transform());
    EXPECT_TRUE(MCCollider::GetHitEnable(far, Centre()));
    EXPECT_TRUE(MCCollider::GetHitEnable(far, Centre(), camera_));
    // At 149.5 the box is beyond the reach of 100 that this form has. A miss gives a null
    // collider, and the position form gives zero, which a caller can't tell from a real hit at the
    // origin.
    EXPECT_EQ(MCCollider::GetColliderHit(far, Centre()).collider, nullptr);
    EXPECT_EQ(MCCollider::GetColliderPos(far, Centre()), engine::Vector3::zero());
    EXPECT_NEAR(MCCollider::GetColliderPos(camera_, far, Centre()).z, 149.5f, 1e-3f);
    EXPECT_TRUE(MCCollider::IsTouchCollider(camera_, far, Centre()));
    EXPECT_FALSE(MCCollider::IsTouchCollider(camera_, far, {0.0f, 0.0f, 0.0f})) << "off the box";

    auto* near = BoxAt(50.0f);
    StepFrames(1);
    // Front face at 49.5, within the reach of 100, so the same form that missed the far box now
    // finds this one.
    EXPECT_NEAR(MCCollider::GetColliderPos(near, Centre()).z, 49.5f, 1e-3f);
    EXPECT_EQ(MCCollider::GetColliderHit(camera_, BoxAt(1500.0f), Centre()).collider, nullptr);
}

TEST_F(MCColliderTest, ASingleColliderCastIgnoresLayersWhileSceneCastsSkipIgnoreRaycast) {
    auto* box = BoxAt(10.0f);
    // Layer 2 is the one scene casts leave out. The test that names its collider asks that
    // collider directly, so the layer plays no part in it.
    box->gameObject()->set_layer(2);
    StepFrames(1);
    EXPECT_TRUE(MCCollider::IsTouchCollider(camera_, box, Centre()));
    EXPECT_TRUE(MCCollider::GetHitList(Centre()).empty());
    EXPECT_EQ(MCCollider::GetTouchHit({0.5f, 0.5f, 0.0f}).collider, nullptr);
}

TEST_F(MCColliderTest, TheUIColliderTestLooksFrom100BeforeToA100BehindThePosition) {
    struct Case {
        float boxZ;
        bool hit;
    };
    // The cast runs along z from -100 to 100 around a position at z = 0. A unit box at 99 has its
    // front face at 98.5 and is hit; at 101 the face is at 100.5 and out of reach. The box at -150
    // lies behind the start.
    const std::vector<Case> cases = {{0.0f, true}, {50.0f, true}, {-99.0f, true}, {99.0f, true},
                                     {101.0f, false}, {150.0f, false}, {-150.0f, false}};
    const engine::Vector3 uiPosition{300.0f, 40.0f, 0.0f};
    for (const Case& c : cases) {
        auto* box = BoxAt(c.boxZ, nullptr, uiPosition.x);
        // BoxAt puts its box at y = 0, so it is moved here to the height of the UI position.
        box->transform()->set_position({uiPosition.x, uiPosition.y, c.boxZ});
        StepFrames(1);
        EXPECT_EQ(MCCollider::IsTouchUICollider(box, uiPosition), c.hit) << c.boxZ;
        engine::Object::Destroy(box->gameObject());
    }
    EXPECT_FALSE(MCCollider::IsTouchUICollider(nullptr, uiPosition));
}

TEST_F(MCColliderTest, HitListsOfAKindKeepEveryHitOnObjectsCarryingIt) {
    auto* marked = engine::GameObject::Create("Marked");
    marked->AddComponent<engine::MeshRenderer>();
    marked->transform()->set_position({0.0f, 0.0f, 20.0f});
    marked->AddComponent<engine::BoxCollider>();
    auto* second = marked->AddComponent<engine::BoxCollider>();
    // The second collider is shifted by 5, which gives the marked object two boxes on the centre
    // line, at z = 20 and z = 25. The plain box at 10 stands in front of both.
    second->set_center({0.0f, 0.0f, 5.0f});
    auto* plain = BoxAt(10.0f);
    StepFrames(1);

    const auto all = MCCollider::GetHitList(Centre());
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider, plain);
    const auto marks = MCCollider::GetHitList<engine::MeshRenderer>(Centre());
    // Two hits on one object stay two entries: the list is filtered by kind but not reduced to
    // distinct objects. GetComponents likewise returns the one renderer twice.
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].collider->gameObject(), marked);
    EXPECT_EQ(marks[1].collider->gameObject(), marked);
    EXPECT_EQ(MCCollider::GetComponents<engine::MeshRenderer>(camera_, Centre()).size(), 2u);
    // The single form looks at the nearest hit and doesn't go on to the marked object behind it.
    EXPECT_EQ(MCCollider::GetComponent<engine::MeshRenderer>(camera_, Centre()), nullptr)
        << "the nearest box carries none";
    EXPECT_TRUE(MCCollider::GetHitList({0.0f, 0.0f, 0.0f}).empty());
}

TEST_F(MCColliderTest, ComponentsOfBodiesAreFoundOnTheBodyForListsAndOnTheColliderForTheNearest) {
    auto* body = engine::GameObject::Create("Body");
    // Kinematic, so gravity doesn't move the body during the stepped frame.
    body->AddComponent<engine::Rigidbody>()->set_isKinematic(true);
    body->AddComponent<engine::MeshRenderer>();
    auto* part = BoxAt(30.0f, body->transform());
    StepFrames(1);

    const engine::RaycastHit hit = MCCollider::GetTouchHit({0.5f, 0.5f, 0.0f});
    EXPECT_EQ(hit.collider, part);
    // The collider belongs to the parent's rigidbody, so the hit's transform is the body's and not
    // the box's own.
    EXPECT_EQ(hit.transform(), body->transform());
    const auto found = MCCollider::GetComponents<engine::MeshRenderer>(camera_, Centre());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->gameObject(), body);
    // The list form found the renderer through the body, but the single form searches the object
    // of the collider itself. It finds one once the box has its own renderer, added below.
    EXPECT_EQ(MCCollider::GetComponent<engine::MeshRenderer>(camera_, Centre()), nullptr);
    part->gameObject()->AddComponent<engine::MeshRenderer>();
    EXPECT_EQ(MCCollider::GetComponent<engine::MeshRenderer>(camera_, Centre())->gameObject(), part->gameObject());
}

TEST_F(MCColliderTest, TouchTestsFollowThePointerAndTheViewportFormUsesTheViewCentre) {
    auto* box = BoxAt(10.0f);
    engine::InputSimulator::MoveMouse({Centre().x, Centre().y});
    StepFrames(1);
    EXPECT_EQ(MCCollider::GetTouchHit().collider, box);
    EXPECT_TRUE(MCCollider::IsTouchCollider(camera_, box));
    EXPECT_EQ(MCCollider::GetTouchHit({0.5f, 0.5f, 0.0f}).collider, box);
    EXPECT_EQ(MCCollider::GetTouchHit({0.0f, 0.0f, 0.0f}).collider, nullptr) << "the view's corner";

    // The same numbers that mean the middle in viewport form are a pixel in the corner for the
    // mouse.
    engine::InputSimulator::MoveMouse({0.5f, 0.5f});
    StepFrames(1);
    EXPECT_EQ(MCCollider::GetTouchHit().collider, nullptr) << "the pixel (0.5, 0.5) is the corner";
    EXPECT_FALSE(MCCollider::IsTouchCollider(camera_, box));
}

} // namespace mccollidertest
