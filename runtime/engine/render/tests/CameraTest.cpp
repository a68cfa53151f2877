/*
 * Checks cameras against the headless renderer, from projection maths up to finished pixels. Tests
 * that need a picture register a draw hook which paints one marker texel, step a frame, and then
 * read the target back through a texture or directly. The position of the marker shows the order
 * of clear, hooks and image effects. The two helper components only count their callbacks, so a
 * test compares the counters after stepping. Active render texture, draw hooks and current camera
 * are state shared through the engine, not owned by a camera.
 */
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/HeadlessRenderer.h"
#include "runtime/engine/render/IImageEffect.h"
#include "runtime/engine/render/IWillRenderObject.h"
#include "runtime/engine/render/MeshRenderer.h"
#include "runtime/engine/render/RenderTexture.h"
#include "runtime/engine/render/Texture2D.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

// Turns the picture upside down, as a post effect would.
class FlipEffect : public MonoBehaviour, public IImageEffect {
    HF_COMPONENT(FlipEffect, "enginetest::FlipEffect")
public:
    void OnRenderImage(Texture* source, RenderTexture* destination) override {
        // Source and destination must be separate textures of the same height. Flipping in place
        // would read rows that the first half of the loop had already overwritten. With height 2,
        // row 0 takes source row 1 and row 1 takes source row 0.
        for (int y = 0; y < destination->height(); ++y) {
            for (int x = 0; x < destination->width(); ++x) {
                destination->SetTexel(x, y, source->SampleTexel(x, destination->height() - 1 - y));
            }
        }
        ++calls;
    }
    int calls = 0;
};

// Counts the renders about to draw its object, and which camera each was.
class WillRenderCounter : public MonoBehaviour, public IWillRenderObject {
    HF_COMPONENT(WillRenderCounter, "enginetest::WillRenderCounter")
public:
    void OnWillRenderObject() override {
        ++calls;
        // Taken inside the callback because the current camera is set only while a render runs;
        // the test using this finds it null once the frames are over.
        camera = HeadlessRenderer::currentCamera();
    }
    int calls = 0;
    Camera* camera = nullptr;
};

class CameraTest : public hftest::EngineFixture {
protected:
    Camera* MakeCamera(const std::string& name, Vector3 position, Vector3 euler) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPositionAndRotation(position, Quaternion::Euler(euler));
        return go->AddComponent<Camera>();
    }
};

// Uses EXPECT rather than ASSERT, so a failure reports each component that is off and the
// remaining cases still run. The text names the case, since these lines are shared by many
// callers.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

TEST_F(CameraTest, KnownPointsLandWhereTheProjectionPutsThem) {
    // The aspect drives the expected x values. At a 90 degree field of view the half height at
    // depth 10 is 10 * tan(45) = 10, and the half width is 10 * 4/3 = 13.33, so x = 40/3 lands on
    // the right edge. The orthographic size is a half height too: 5 gives a half width of 6.67 at
    // whatever depth.
    Screen::SetResolution(800, 600, true);
    struct Case {
        const char* name;
        bool orthographic;
        // Handed to both setters in the loop; the projection mode decides which of the two counts.
        float fovOrSize;
        Vector3 world;
        // x and y run from 0 to 1 across the viewport, but z is the distance along the view
        // direction in world units, not a depth buffer value.
        Vector3 viewport;
    };
    // Camera at the origin looking down +Z, aspect 4:3.
    const Case cases[] = {
        {"straight ahead, perspective", false, 90.0f, {0, 0, 10}, {0.5f, 0.5f, 10}},
        {"top edge at 45 degrees up", false, 90.0f, {0, 10, 10}, {0.5f, 1.0f, 10}},
        {"right edge widened by the aspect", false, 90.0f, {40.0f / 3.0f, 0, 10}, {1.0f, 0.5f, 10}},
        {"behind the camera keeps a negative depth", false, 60.0f, {0, 0, -4}, {0.5f, 0.5f, -4}},
        {"orthographic top edge is the size", true, 5.0f, {0, 5, 50}, {0.5f, 1.0f, 50}},
        {"orthographic left edge", true, 5.0f, {-5.0f * 4.0f / 3.0f, 0, 3}, {0.0f, 0.5f, 3}},
    };
    Camera* cam = MakeCamera("Cam", Vector3::zero(), Vector3::zero());
    for (const Case& c : cases) {
        cam->set_orthographic(c.orthographic);
        cam->set_fieldOfView(c.fovOrSize);
        cam->set_orthographicSize(c.fovOrSize);
        ExpectNear(cam->WorldToViewportPoint(c.world), c.viewport, 1e-4f, c.name);
        // A screen point is the viewport point scaled to pixels with its depth unchanged: (1, 0.5,
        // 10) becomes (800, 300, 10). The tolerance is wider because the values are hundreds of
        // times larger.
        ExpectNear(cam->WorldToScreenPoint(c.world), {c.viewport.x * 800, c.viewport.y * 600, c.viewport.z},
                   2e-2f, c.name);
    }
}

TEST_F(CameraTest, ScreenAndWorldRoundTripForPerspectiveAndOrthographicCameras) {
    Screen::SetResolution(1280, 720, true);
    struct Case {
        bool orthographic;
        Vector3 position;
        Vector3 euler;
        // Fractions of the screen. {0.25, 0.1, 0.5, 0.8} at 1280 by 720 covers 640 by 576 pixels
        // starting at (320, 72), so both directions of the conversion have to agree on offset and
        // scale.
        Rect viewport;
    };
    const Case cases[] = {
        {false, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
        {false, {3, 12, -7}, {35, -20, 5}, {0, 0, 1, 1}},
        {false, {-2, 1, 4}, {0, 180, 0}, {0.25f, 0.1f, 0.5f, 0.8f}},
        {true, {0, 20, 0}, {90, 0, 0}, {0, 0, 1, 1}},
        {true, {5, -3, 8}, {-15, 60, 0}, {0.5f, 0.0f, 0.5f, 1.0f}},
    };
    // Some points lie behind a camera, and the round trip must hold there as well. The camera at z
    // = 4 turned by 180 degrees looks down -Z, so the point with z = 6 has depth -2.
    const Vector3 points[] = {{0, 0, 0}, {1.5f, -2, 3}, {-4, 2.5f, 6}, {10, 0, 0.5f}};
    Camera* cam = MakeCamera("Cam", Vector3::zero(), Vector3::zero());
    for (const Case& c : cases) {
        cam->transform()->SetPositionAndRotation(c.position, Quaternion::Euler(c.euler));
        cam->set_orthographic(c.orthographic);
        cam->set_rect(c.viewport);
        for (Vector3 p : points) {
            const std::string what = std::string(c.orthographic ? "ortho " : "persp ") +
                                     c.position.ToString() + " point " + p.ToString();
            const Vector3 screen = cam->WorldToScreenPoint(p);
            ExpectNear(cam->ScreenToWorldPoint(screen), p, 2e-3f, what);
            const Vector3 viewport = cam->WorldToViewportPoint(p);
            ExpectNear(cam->ViewportToWorldPoint(viewport), p, 2e-3f, what);
            // The ray through the point's screen position passes through the point.
            const Ray ray = cam->ScreenPointToRay(screen);
            const Vector3 toPoint = p - ray.origin();
            // Projects the point onto the ray's line. If the point is on that line, GetPoint gives
            // it back; otherwise the result is the nearest point and the comparison fails. This
            // needs a direction of unit length. The distance is negative for points behind the
            // camera, so the check covers the whole line and not just its forward half.
            const float along = Vector3::Dot(toPoint, ray.direction());
            ExpectNear(ray.GetPoint(along), p, 5e-3f, what + " (ray)");
        }
    }
}

TEST_F(CameraTest, MatricesFollowTheTransformUntilSet) {
    Camera* cam = MakeCamera("Cam", {1, 2, 3}, {0, 90, 0});
    // Camera space looks down -Z: a point one unit in front of the camera is at z = -1.
    const Vector3 ahead = cam->transform()->position() + cam->transform()->forward();
    // A yaw of 90 degrees turns forward to +X, so the point ahead is (2, 2, 3).
    ExpectNear(cam->worldToCameraMatrix().MultiplyPoint(ahead), {0, 0, -1}, 1e-5f, "ahead");
    // A matrix set by hand replaces the computed one until the reset, after which the projection
    // again comes from the camera's own settings: 60 degrees, near plane 0.3 and far plane 1000 on
    // an untouched camera.
    cam->set_projectionMatrix(Matrix4x4::identity());
    EXPECT_EQ(cam->projectionMatrix(), Matrix4x4::identity());
    cam->ResetProjectionMatrix();
    EXPECT_EQ(cam->projectionMatrix(), Matrix4x4::Perspective(60.0f, cam->aspect(), 0.3f, 1000.0f));
}

// The cameras are created in the order UI, World, Second, but listed by depth: -1, the default,
// then 5. Creation order alone would therefore fail. Main is looked up by tag, so the untagged UI
// camera is never chosen, even when it is the last one enabled.
TEST_F(CameraTest, MainIsTheFirstEnabledMainCameraAndAllCamerasAreByDepth) {
    Camera* ui = MakeCamera("UI", {}, {});
    ui->set_depth(5);
    Camera* world = MakeCamera("World", {}, {});
    world->set_depth(-1);
    world->gameObject()->set_tag("MainCamera");
    Camera* second = MakeCamera("Second", {}, {});
    second->gameObject()->set_tag("MainCamera");

    EXPECT_EQ(Camera::main(), world);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{world, second, ui}));
    world->set_enabled(false);
    EXPECT_EQ(Camera::main(), second);
    // Switching off the object has the same effect as switching off the component: the camera
    // leaves both the main lookup and the list.
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{ui}));
}

TEST_F(CameraTest, CamerasRenderIntoTheirTargetsInTheRenderPhase) {
    RenderTexture* target = RenderTexture::Create(8, 4, 16);
    Camera* cam = MakeCamera("Capture", {}, {});
    cam->set_targetTexture(target);
    cam->set_clearFlags(CameraClearFlags::SolidColor);
    cam->set_backgroundColor({0, 0, 1, 1});
    // On a target 8 texels wide this is columns 4 to 7, which is why column 4 is checked below as
    // the first one cleared to blue.
    cam->set_rect({0.5f, 0, 0.5f, 1}); // the right half
    int hookCalls = 0;
    HeadlessRenderer::Get().AddDrawHook([&](Camera& c, RenderTexture* t) {
        ++hookCalls;
        EXPECT_EQ(&c, cam);
        if (t != nullptr) {
            // This texel lies inside the area the camera clears, so finding it red afterwards
            // proves that hooks run after the clear.
            t->SetTexel(7, 3, Color::red());
        }
    });

    StepFrames(1);
    EXPECT_EQ(hookCalls, 1);

    Texture2D* capture = Texture2D::Create(8, 4);
    // ReadPixels copies from the active render texture and falls back to the screen without one.
    // The setting is global, so it is put back to null straight after the read.
    RenderTexture::set_active(target);
    capture->ReadPixels({0, 0, 8, 4}, 0, 0);
    RenderTexture::set_active(nullptr);
    EXPECT_EQ(capture->GetPixel(0, 0), Color::clear()); // left half: outside the viewport
    EXPECT_EQ(capture->GetPixel(4, 0), Color::blue());
    EXPECT_EQ(capture->GetPixel(7, 3), Color::red());

    // A camera switched off renders nothing; Render() still renders on demand.
    cam->set_enabled(false);
    StepFrames(1);
    EXPECT_EQ(hookCalls, 1);
    cam->Render();
    EXPECT_EQ(hookCalls, 2);
}

TEST_F(CameraTest, ReadingTheScreenCapturesWhatTheScreenCamerasDrawNow) {
    Screen::SetResolution(16, 8, true);
    Camera* back = MakeCamera("Back", {}, {});
    back->set_clearFlags(CameraClearFlags::SolidColor);
    back->set_backgroundColor(Color::green());
    back->set_rect({0, 0, 0.5f, 1}); // the left half
    Camera* front = MakeCamera("Front", {}, {});
    // The higher depth makes this camera draw after the back one. Drawn first, its red texel at
    // (1, 1) would be wiped by the green clear of the left half.
    front->set_depth(1);
    front->set_clearFlags(CameraClearFlags::Depth); // keeps what is under it
    HeadlessRenderer::Get().AddDrawHook([&](Camera& c, RenderTexture* t) {
        if (&c == front && t != nullptr) {
            t->SetTexel(1, 1, Color::red());
        }
    });
    StepFrames(1);

    Texture2D* shot = Texture2D::Create(16, 8, TextureFormat::RGB24);
    // With a render texture active, ReadPixels would copy from that instead and the screen path
    // would go untested.
    ASSERT_EQ(RenderTexture::active(), nullptr);
    shot->ReadPixels({0, 0, 16, 8}, 0, 0);
    EXPECT_EQ(shot->GetPixel(3, 5), Color::green());
    EXPECT_EQ(shot->GetPixel(12, 5), Color::black()); // no camera clears the right half
    EXPECT_EQ(shot->GetPixel(1, 1), Color::red());    // the front camera drew over the back one
}

// The hook paints (0, 0) and the flip moves it: destination row 1 reads source row 2 - 1 - 1 = 0.
// Red at (0, 1) and black at (0, 0) are only possible if the effect runs after the hook and its
// result ends up in the camera's target.
TEST_F(CameraTest, ImageEffectsRewriteTheTargetAfterTheHooks) {
    RenderTexture* target = RenderTexture::Create(2, 2, 24);
    Camera* cam = MakeCamera("Effects", {}, {});
    cam->set_targetTexture(target);
    cam->set_clearFlags(CameraClearFlags::SolidColor);
    cam->set_backgroundColor(Color::black());
    auto* flip = cam->gameObject()->AddComponent<FlipEffect>();
    HeadlessRenderer::Get().AddDrawHook([](Camera&, RenderTexture* t) {
        if (t != nullptr) {
            t->SetTexel(0, 0, Color::red());
        }
    });
    StepFrames(1);
    EXPECT_EQ(flip->calls, 1);
    EXPECT_EQ(target->SampleTexel(0, 1), Color::red());
    EXPECT_EQ(target->SampleTexel(0, 0), Color::black());
    // A temporary texture still checked out here would be lost to the pool, and one more would go
    // with each further frame.
    EXPECT_EQ(HeadlessRenderer::Get().temporariesInUse(), 0);

    // A disabled effect is skipped, so the hook's texel stays where it was painted.
    flip->set_enabled(false);
    StepFrames(1);
    EXPECT_EQ(flip->calls, 1);
    EXPECT_EQ(target->SampleTexel(0, 0), Color::red());
}

TEST_F(CameraTest, CopyFromTakesSettingsAndPose) {
    Camera* from = MakeCamera("From", {4, 5, 6}, {10, 20, 0});
    from->set_orthographic(true);
    from->set_orthographicSize(7);
    from->set_depth(3);
    from->set_backgroundColor(Color::green());
    from->gameObject()->set_layer(5);
    Camera* to = MakeCamera("To", {}, {});
    // Reaches beyond the camera component: the layer of the game object and the position of its
    // transform are taken over too.
    to->CopyFrom(from);
    EXPECT_TRUE(to->orthographic());
    EXPECT_EQ(to->orthographicSize(), 7);
    EXPECT_EQ(to->depth(), 3);
    EXPECT_EQ(to->backgroundColor(), Color::green());
    EXPECT_EQ(to->gameObject()->layer(), 5);
    ExpectNear(to->transform()->position(), {4, 5, 6}, 1e-5f, "position");
}

TEST_F(CameraTest, TemporaryRenderTexturesComeBackFromThePool) {
    RenderTexture* a = RenderTexture::GetTemporary(64, 32);
    RenderTexture::ReleaseTemporary(a);
    RenderTexture* b = RenderTexture::GetTemporary(64, 32);
    EXPECT_EQ(a, b);
    // The only matching texture is in use again, so the pool has to supply a second one.
    RenderTexture* c = RenderTexture::GetTemporary(64, 32);
    EXPECT_NE(c, b);
    EXPECT_EQ(HeadlessRenderer::Get().temporariesInUse(), 2);
    RenderTexture::ReleaseTemporary(b);
    RenderTexture::ReleaseTemporary(c);
    EXPECT_EQ(HeadlessRenderer::Get().temporariesInUse(), 0);

    // Settings are part of the match: a free texture of another kind is not handed out.
    RenderTexture* smooth = RenderTexture::GetTemporary(64, 32, 0, RenderTextureFormat::Default,
                                                        RenderTextureReadWrite::Default, 4);
    EXPECT_NE(smooth, b);
    EXPECT_NE(smooth, c);
    EXPECT_EQ(smooth->antiAliasing(), 4);
    EXPECT_NE(RenderTexture::GetTemporary(64, 32, 24), b);

    // A destroyed temporary is never handed out again.
    Ref<RenderTexture> gone(b);
    // This texture is lying free in the pool when it is destroyed, so the pool must not keep
    // offering it. Of the 64 by 32 textures with default settings only c is left, and the next
    // request has to return that one.
    Object::DestroyImmediate(b);
    RenderTexture* fresh = RenderTexture::GetTemporary(64, 32);
    EXPECT_TRUE(gone == nullptr);
    EXPECT_EQ(fresh, c);
}

TEST_F(CameraTest, ARenderTellsTheObjectsItDrawsOnly) {
    constexpr int kHiddenLayer = 8;
    struct Case {
        const char* name;
        // Changes the object (its renderer made already unless `noRenderer`) before the frame.
        std::function<void(GameObject&, WillRenderCounter&)> change;
        bool noRenderer;
        // Expected calls after one frame. One camera renders once per frame, so an object that is
        // drawn hears exactly one.
        int heard;
    };
    const Case cases[] = {
        {"an enabled renderer on an active object", [](GameObject&, WillRenderCounter&) {}, false, 1},
        {"the renderer switched off",
         [](GameObject& go, WillRenderCounter&) { go.GetComponent<Renderer>()->set_enabled(false); }, false, 0},
        {"the object switched off", [](GameObject& go, WillRenderCounter&) { go.SetActive(false); }, false, 0},
        {"a layer the camera does not show", [](GameObject& go, WillRenderCounter&) { go.set_layer(kHiddenLayer); },
         false, 0},
        {"the listener switched off", [](GameObject&, WillRenderCounter& c) { c.set_enabled(false); }, false, 0},
        {"the renderer destroyed",
         [](GameObject& go, WillRenderCounter&) { Object::DestroyImmediate(go.GetComponent<Renderer>()); }, false, 0},
        {"no renderer on the object", [](GameObject&, WillRenderCounter&) {}, true, 0},
        {"a renderer added while the object was off, then the object on",
         [](GameObject& go, WillRenderCounter&) {
             // The order matters: the renderer is added while the object is inactive, so it has to
             // become known to the renderer on activation. The case sets noRenderer so that the
             // loop does not add an earlier one that would hide a failure.
             go.SetActive(false);
             go.AddComponent<MeshRenderer>();
             go.SetActive(true);
         },
         true, 1},
    };
    Camera* camera = MakeCamera("Main", Vector3::zero(), Vector3::zero());
    // Clears bit 8 and leaves the other layers visible.
    camera->set_cullingMask(~(1 << kHiddenLayer));
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create(c.name);
        if (!c.noRenderer) {
            go->AddComponent<MeshRenderer>();
        }
        auto* counter = go->AddComponent<WillRenderCounter>();
        c.change(*go, *counter);
        StepFrames(1);
        EXPECT_EQ(counter->calls, c.heard) << c.name;
        if (c.heard > 0) {
            EXPECT_EQ(counter->camera, camera) << c.name;
        }
        // Removed at once so that the next case's frame starts without this object. The counter
        // dies with it, which is why it is read beforehand.
        Object::DestroyImmediate(go);
    }
    EXPECT_EQ(HeadlessRenderer::currentCamera(), nullptr);
}

} // namespace
} // namespace engine

// Registration sits at global scope and so needs the qualified names. These still reach the
// classes, because members of an unnamed namespace are visible through the enclosing one within
// the same source file.
HF_REGISTER_COMPONENT(engine::FlipEffect)
HF_REGISTER_COMPONENT(engine::WillRenderCounter)
