/*
 * Checks a canvas drawn through a camera: where it sits, how screen points map onto it, and that
 * taps reach its button. A fake orthographic camera supplies the projection, so the expected
 * numbers can be worked out by hand. The last part destroys the camera and expects the canvas to
 * return to screen space.
 */
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/input/InputSimulator.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/RectTransformUtility.h"
#include "runtime/engine/ui/tests/UiTestUtil.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// An orthographic camera looking along +z, with the members the UI asks a camera for.
class FakeOrthoCamera : public MonoBehaviour {
    HF_COMPONENT(FakeOrthoCamera, "engine::tests::FakeOrthoCamera")
public:
    // Half the height of the view in world units: 5 shows 10 units from bottom to top.
    float size = 5.0f;

    bool orthographic() const { return true; }
    float orthographicSize() const { return size; }
    float fieldOfView() const { return 60.0f; }
    // Maps the pixel to an offset from the camera and shoots straight ahead. On a 1000 by 1000
    // screen with size 5, x 760 gives (0.76 - 0.5) * 10 = 2.6 units to the right.
    Ray ScreenPointToRay(Vector3 p) const {
        const float w = static_cast<float>(Screen::width());
        const float h = static_cast<float>(Screen::height());
        const Vector3 origin = transform()->position() + Vector3{(p.x / w - 0.5f) * 2.0f * size * w / h,
                                                                 (p.y / h - 0.5f) * 2.0f * size, 0.0f};
        return Ray(origin, Vector3::forward());
    }
    // The inverse of ScreenPointToRay, with the distance along z kept in the third component: 2.5
    // units to the right gives (2.5 / 10 + 0.5) * 1000 = 750.
    Vector3 WorldToScreenPoint(Vector3 world) const {
        const float w = static_cast<float>(Screen::width());
        const float h = static_cast<float>(Screen::height());
        const Vector3 d = world - transform()->position();
        return {(d.x / (2.0f * size * w / h) + 0.5f) * w, (d.y / (2.0f * size) + 0.5f) * h, d.z};
    }
};

class CanvasCameraTest : public hftest::EngineFixture {};

TEST_F(CanvasCameraTest, CameraCanvasSitsInFrontOfItsCameraAndTakesPointers) {
    auto* canvas = uitest::MakeCanvas();
    auto* camGo = GameObject::Create("UICamera");
    camGo->transform()->set_position({0, 0, -10});
    auto* cam = camGo->AddComponent<FakeOrthoCamera>();
    canvas->set_renderMode(RenderMode::ScreenSpaceCamera);
    canvas->set_worldCamera(cam);
    EXPECT_EQ(canvas->worldCamera<FakeOrthoCamera>(), cam);

    // 10 world units over 1000 pixels, 100 units in front of the camera.
    auto* root = canvas->rectTransform();
    EXPECT_EQ(root->position(), (Vector3{0, 0, 90}));
    EXPECT_FLOAT_EQ(root->localScale().x, 0.01f);

    auto* button =
        uitest::MakeImage("Button", root, {250, 0}, {100, 100})->gameObject()->AddComponent<Button>();
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(button->rectTransform(), {760, 510},
                                                                         cam, local));
    // The button's centre is at pixel (750, 500), so the point lies 10 pixels right and 10 up, and
    // one canvas unit is one pixel.
    EXPECT_NEAR(local.x, 10.0f, 1e-3f);
    EXPECT_NEAR(local.y, 10.0f, 1e-3f);
    EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(cam, button->transform()->position()),
              (Vector2{750, 500}));

    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    InputSimulator::Tap({760, 510});
    // This tap is 250 pixels left of the button's centre, far outside its half width of 50, so it
    // must not count.
    InputSimulator::Tap({500, 500});
    StepFrames(5);
    EXPECT_EQ(clicks, 1);

    // Without its camera the canvas falls back to screen space.
    Object::Destroy(camGo);
    StepFrames(2);
    EXPECT_EQ(canvas->worldCamera<FakeOrthoCamera>(), nullptr);
    EXPECT_FALSE(canvas->hasEventCamera());
    // In screen space the root sits at the middle of the screen, in pixels.
    EXPECT_EQ(root->position(), (Vector3{500, 500, 0}));
}

} // namespace
} // namespace engine
