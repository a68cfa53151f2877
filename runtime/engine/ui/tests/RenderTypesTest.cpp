// The UI with the render module's own Camera, Sprite and Texture2D (the UI headers only declare them).
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/RectTransformUtility.h"
#include "runtime/engine/ui/tests/UiTestUtil.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class RenderTypesTest : public hftest::EngineFixture {};

// The sprite's rect decides the size, not its texture: 64 x 32 cut from a 256 x 128 texture.
TEST_F(RenderTypesTest, ImagesTakeTheSizeOfTheirSpriteOrTexture) {
    auto* canvas = uitest::MakeCanvas();
    auto* texture = Texture2D::Create(256, 128);
    auto* sprite = Sprite::Create(texture, {0, 0, 64, 32}, {0.5f, 0.5f});
    auto* image = uitest::MakeImage("Icon", canvas->transform(), {0, 0}, {10, 10});
    image->set_sprite(sprite);
    EXPECT_EQ(image->sprite().get(), sprite);
    EXPECT_FLOAT_EQ(image->preferredWidth(), 64);
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->sizeDelta(), (Vector2{64, 32}));

    auto* raw = uitest::MakeRect("Photo", canvas->transform(), {0, 0}, {10, 10})
                    ->gameObject()
                    ->AddComponent<RawImage>();
    raw->set_texture(texture);
    // A raw image's native size is the texture scaled by the uv rect: 256 x 0.5 = 128 wide and 128
    // x 1 = 128 high.
    raw->set_uvRect({0, 0, 0.5f, 1});
    raw->SetNativeSize();
    EXPECT_EQ(raw->rectTransform()->sizeDelta(), (Vector2{128, 128}));
    EXPECT_EQ(raw->textureAs<Texture2D>(), texture);
}

TEST_F(RenderTypesTest, ScreenPointsGoThroughTheCanvasCamera) {
    auto* canvas = uitest::MakeCanvas();
    auto* camGo = GameObject::Create("UICamera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->set_orthographic(true);
    cam->set_orthographicSize(5);
    camGo->transform()->set_position({0, 0, -10});
    canvas->set_renderMode(RenderMode::ScreenSpaceCamera);
    canvas->set_worldCamera(cam);
    ASSERT_EQ(canvas->worldCamera(), cam);
    auto* panel = uitest::MakeRect("Panel", canvas->transform(), {250, 0}, {100, 100});
    Vector2 local;
    // The canvas centre projects to (500, 500), so the panel 250 units to its right is centred at
    // (750, 500), and the point (760, 510) lies 10 units from it on both axes.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(panel, {760, 510},
                                                                         canvas->worldCamera(), local));
    // The value comes back through the camera's projection, so it is compared with a small
    // tolerance rather than exactly.
    EXPECT_NEAR(local.x, 10.0f, 1e-2f);
    EXPECT_NEAR(local.y, 10.0f, 1e-2f);
    // The opposite direction, from world to screen, must land on the panel's centre again.
    const Vector2 screen = RectTransformUtility::WorldToScreenPoint(cam, panel->position());
    EXPECT_NEAR(screen.x, 750.0f, 1e-2f);
    EXPECT_NEAR(screen.y, 500.0f, 1e-2f);
}

} // namespace
} // namespace engine
