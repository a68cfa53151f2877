// The planar mirror: its reflection and oblique-projection matrices against hand-computed values,
// one reflection render per viewing camera without recursion, the texture handed to the materials
// that read it, the texture replaced when its size changes, and the pause and resume rules.
#include "studio/ui/Mirror.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/FlareLayer.h"
#include "runtime/engine/render/HeadlessRenderer.h"
#include "runtime/engine/render/Material.h"
#include "runtime/engine/render/MeshRenderer.h"
#include "runtime/engine/render/QualitySettings.h"
#include "runtime/engine/render/RenderTexture.h"
#include "runtime/engine/render/Shader.h"
#include "runtime/engine/render/Skybox.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Matrix4x4;
using engine::Vector3;
using engine::Vector4;
using studio::Mirror;

// The tolerance is absolute and applies to each component separately. EXPECT rather than ASSERT
// lets one call report all the components that differ. A failure is reported at a line in here,
// not at the call.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

// Each plane is (normal, d) with normal . p + d = 0 and a normal of unit length, so the mirror
// image is p - 2 * (normal . p + d) * normal. For y = 1 the point (2, 3, 4) lies 2 above the
// plane, and y becomes 3 - 4 = -1. The slanted plane has normal . p = 0.6, which gives (1 - 0.72,
// -0.96, 0).
TEST(MirrorMathTest, ReflectionMatrixMirrorsPointsInThePlane) {
    struct Case {
        Vector4 plane;
        Vector3 point;
        Vector3 mirrored;
    } cases[] = {
        {{0, 1, 0, -1}, {2, 3, 4}, {2, -1, 4}},     // the plane y = 1
        {{1, 0, 0, 0}, {2, 3, 4}, {-2, 3, 4}},      // x = 0
        {{0, 0, 1, 2}, {0, 0, 0}, {0, 0, -4}},      // z = -2
        {{0.6f, 0.8f, 0, 0}, {1, 0, 0}, {1 - 2 * 0.36f, -2 * 0.48f, 0}},
    };
    for (const Case& c : cases) {
        const Matrix4x4 r = Mirror::CalculateReflectionMatrix(Matrix4x4::identity(), c.plane);
        ExpectNear(r.MultiplyPoint(c.point), c.mirrored);
        // A reflection is affine, so its bottom row must stay 0, 0, 0, 1 and w stays 1 for points.
        // These entries need no rounding, hence the exact comparison.
        EXPECT_EQ(r.m33, 1.0f);
        EXPECT_EQ(r.m30, 0.0f);
    }
    // Zero is a case of its own and gives 0, not 1 or -1. The 0.1 shows that a fraction counts as
    // positive and is not first cut down to an integer 0.
    EXPECT_EQ(Mirror::sgn(-3), -1);
    EXPECT_EQ(Mirror::sgn(0), 0);
    EXPECT_EQ(Mirror::sgn(0.1f), 1);
}

// Only the depth row of the projection may change. The test checks that the w row is untouched,
// then that points lying on the clip plane land exactly on the near plane after the perspective
// divide.
TEST(MirrorMathTest, ObliqueProjectionPutsTheNearPlaneOnTheClipPlane) {
    const Matrix4x4 projection = Matrix4x4::Perspective(60, 1.5f, 0.3f, 1000);
    // A tilted plane in camera space, in front of the camera (which looks down -z).
    const Vector4 clip = Vector4(0.0f, 0.6f, 0.8f, 4.0f);
    const Matrix4x4 oblique = Mirror::CalculateObliqueMatrix(projection, clip);
    // In column-major order these indices are the bottom row, which yields w. If it changed, the
    // divide would shift x and y too and the picture would no longer line up with the viewing
    // camera's.
    for (int i : {3, 7, 11, 15}) {
        EXPECT_EQ(oblique[i], projection[i]);
    }
    for (const Vector3 onPlane : {Vector3(0, 0, -5), Vector3(2, -4, -2), Vector3(-3, 1, -5.75f)}) {
        // This guards the test data, not the code: each sample must satisfy the plane equation, as
        // in 0.6 * -4 + 0.8 * -2 + 4 = 0. ASSERT stops here, because the check below means nothing
        // for a point off the plane.
        ASSERT_NEAR(0.6f * onPlane.y + 0.8f * onPlane.z + 4.0f, 0.0f, 1e-5f);
        const Vector4 clipSpace = oblique * Vector4(onPlane.x, onPlane.y, onPlane.z, 1.0f);
        // With a clip depth range of -1 to 1, the value -1 after the divide is the near plane.
        EXPECT_NEAR(clipSpace.z / clipSpace.w, -1.0f, 1e-4f);
    }
}

class MirrorTest : public hftest::EngineFixture {
protected:
    // The base fixture is set up before any object is created. The mirror component is added last,
    // so the renderer and both its materials are already in place on the surface when it appears.
    void SetUp() override {
        EngineFixture::SetUp();
        auto* eye = engine::GameObject::Create("Main Camera");
        eye->transform()->set_position(Vector3(0, 2, -10));
        camera_ = eye->AddComponent<engine::Camera>();
        auto* surface = engine::GameObject::Create("Floor mirror");
        renderer_ = surface->AddComponent<engine::MeshRenderer>();
        reflecting_ = engine::Material::Create(engine::Shader::Find("Mirror/Surface"));
        // Only this material is given the reflection property. The plain one never gets it, which
        // lets a test check that the mirror leaves materials without the property alone.
        reflecting_->SetTexture(Mirror::ReflectionProperty, nullptr);
        plain_ = engine::Material::Create(engine::Shader::Find("Unlit/Texture"));
        renderer_->set_sharedMaterials({reflecting_, plain_});
        mirror_ = surface->AddComponent<Mirror>();
    }
    // The counter keeps running, so tests take its value before a render and compare the
    // difference.
    int Renders() const { return engine::HeadlessRenderer::Get().camerasRendered(); }

    engine::Camera* camera_ = nullptr;
    engine::MeshRenderer* renderer_ = nullptr;
    engine::Material* reflecting_ = nullptr;
    engine::Material* plain_ = nullptr;
    Mirror* mirror_ = nullptr;
};

TEST_F(MirrorTest, ACameraDrawingTheSurfaceRendersOneReflectionIntoTheMaterials) {
    // A known value other than whatever was set before, so the check after the render can tell
    // that the mirror put the count back.
    engine::QualitySettings::set_pixelLightCount(4);
    const int before = Renders();
    camera_->Render();
    // One pass is the camera's own and one is the reflection's. A reflection camera that set off
    // another reflection would push the count to 3 or more.
    EXPECT_EQ(Renders() - before, 2) << "the camera and its reflection, no nested pass";
    // The flag is static and so belongs to no single mirror. Left set after a render, it would
    // outlast this camera and this surface.
    EXPECT_FALSE(Mirror::InsideRendering());

    engine::RenderTexture* texture = mirror_->ReflectionTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 256);
    EXPECT_EQ(texture->name(), "__MirrorReflection" + std::to_string(mirror_->GetInstanceID()));
    EXPECT_EQ(reflecting_->GetTexture("_Ref"), texture);
    EXPECT_FALSE(plain_->HasProperty("_Ref"));

    // Reflection cameras are looked up by the camera that views the surface, and the name carries
    // both instance ids, so two viewers of one mirror can be told apart.
    engine::Camera* reflection = mirror_->ReflectionCameraFor(camera_);
    ASSERT_NE(reflection, nullptr);
    EXPECT_EQ(reflection->gameObject()->name(), "Mirror Refl Camera id" + std::to_string(mirror_->GetInstanceID()) +
                                                     " for " + std::to_string(camera_->GetInstanceID()));
    // A disabled camera draws only when it is told to, so it adds no pass of its own to a frame.
    EXPECT_FALSE(reflection->enabled());
    EXPECT_NE(reflection->GetComponent<engine::Skybox>(), nullptr);
    EXPECT_NE(reflection->GetComponent<engine::FlareLayer>(), nullptr);
    // ~16 clears bit 4 alone: the reflection draws every layer except layer 4.
    EXPECT_EQ(reflection->cullingMask(), ~16);
    EXPECT_EQ(reflection->targetTexture(), texture);
    // The flat mirror's plane is y = 0.07: the eye at (0, 2, -10) sees from (0, -1.86, -10).
    ExpectNear(reflection->worldToCameraMatrix().MultiplyPoint(Vector3(0, -1.86f, -10)), Vector3(0, 0, 0));
    // The transform sits at the viewing camera's real position while the view matrix above looks
    // from the mirrored one. The matrix is therefore set explicitly and must not be derived from
    // the transform.
    ExpectNear(reflection->transform()->position(), camera_->transform()->position());
    // Both values are global render state. The mirror may change them for its own pass, but
    // whatever is drawn next must find them as they were.
    EXPECT_EQ(engine::QualitySettings::pixelLightCount(), 4);
    EXPECT_FALSE(engine::GL::invertCulling());

    // The same camera again reuses its reflection camera.
    camera_->Render();
    EXPECT_EQ(mirror_->ReflectionCameraFor(camera_), reflection);
    EXPECT_EQ(mirror_->ReflectionTexture(), texture);
}

// The eye is moved to height 0, level with the surface at the origin, so the direction between
// them runs exactly along z. It is then 10.07 from the plane z = 0.07, and its image lies equally
// far behind it: 0.07 + 10.07 = 10.14.
TEST_F(MirrorTest, AMirrorThatIsNotFlatTurnsItsPlaneTowardsTheCamera) {
    camera_->transform()->set_position(Vector3(0, 0, -10));
    mirror_->m_IsFlatMirror = false;
    camera_->Render();
    engine::Camera* reflection = mirror_->ReflectionCameraFor(camera_);
    ASSERT_NE(reflection, nullptr);
    // Normal (0, 0, 1) from the eye to the surface, the plane z = 0.07: the eye is mirrored to 10.14.
    ExpectNear(reflection->worldToCameraMatrix().MultiplyPoint(Vector3(0, 0, 10.14f)), Vector3(0, 0, 0));
}

TEST_F(MirrorTest, ANewTextureSizeReplacesTheTextureAndDisablingCleansUp) {
    camera_->Render();
    // The Ref reads as null once its object is destroyed. A raw pointer would still hold the old
    // address and could not show that the texture is gone.
    engine::Ref<engine::RenderTexture> old(mirror_->ReflectionTexture());
    mirror_->m_TextureSize = 512;
    camera_->Render();
    EXPECT_EQ(old.get(), nullptr);
    ASSERT_NE(mirror_->ReflectionTexture(), nullptr);
    EXPECT_EQ(mirror_->ReflectionTexture()->width(), 512);
    EXPECT_EQ(mirror_->ReflectionTexture()->name(), "__MirrorReflection" + std::to_string(mirror_->GetInstanceID()));
    // The material must be given the new texture in the same render, or it would go on pointing at
    // the destroyed one.
    EXPECT_EQ(reflecting_->GetTexture("_Ref"), mirror_->ReflectionTexture());

    // Held before disabling, because afterwards the mirror can no longer be asked for the camera.
    // The Ref turning null shows that the camera was destroyed, not merely forgotten.
    engine::Ref<engine::Camera> reflection(mirror_->ReflectionCameraFor(camera_));
    mirror_->set_enabled(false);
    EXPECT_EQ(mirror_->ReflectionTexture(), nullptr);
    EXPECT_EQ(reflection.get(), nullptr);
    const int before = Renders();
    camera_->Render();
    EXPECT_EQ(Renders() - before, 1) << "a disabled mirror renders nothing";
}

TEST_F(MirrorTest, RenderingWaitsWhilePausedAndForThreeFramesAfterResuming) {
    camera_->Render();
    engine::RenderTexture* last = mirror_->ReflectionTexture();
    mirror_->OnApplicationPause(true);
    int before = Renders();
    camera_->Render();
    EXPECT_EQ(Renders() - before, 1);
    EXPECT_EQ(reflecting_->GetTexture("_Ref"), last) << "the surface keeps its last reflection";

    mirror_->OnApplicationPause(false);
    // Resuming does not take effect at once. The wait is counted in stepped frames: still on after
    // two, over after the third, and only then does a render count two passes again.
    EXPECT_TRUE(mirror_->IsRenderResuming());
    StepFrames(2);
    EXPECT_TRUE(mirror_->IsRenderResuming());
    before = Renders();
    camera_->Render();
    EXPECT_EQ(Renders() - before, 1);
    StepFrames(1);
    EXPECT_FALSE(mirror_->IsRenderResuming());
    before = Renders();
    camera_->Render();
    EXPECT_EQ(Renders() - before, 2);

    // Paused again before the three frames are over: it stays off.
    mirror_->OnApplicationPause(true);
    mirror_->OnApplicationPause(false);
    mirror_->OnApplicationPause(true);
    // Four frames are more than the three-frame wait, so a countdown left over from the brief
    // resume would have run out by now. It must not lift the later pause.
    StepFrames(4);
    EXPECT_TRUE(mirror_->IsRenderPaused());
    EXPECT_FALSE(mirror_->CanRendered());
}

} // namespace
