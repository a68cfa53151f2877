#pragma once
// CardMakerShoot: renders a camera into a texture for photos. The contest photo: its rectangle on
// the screen (the widest box of the photo's aspect that fits the full width and 0.77 of the height,
// centred, its lower edge at 0.1), the size to render the camera at so that the rectangle's longer
// covered side gets `max` pixels, and the capture itself into a new RGB 24-bit texture the caller
// owns. As a component it keeps a camera (the main camera when none is set) for screen-box shots.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class Camera;
class Texture2D;
} // namespace engine

namespace game {

struct FCScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

struct FCRenderSize {
    int width = 0;
    int height = 0;
    // The pixel rectangle read back from the render.
    int readWidth = 0;
    int readHeight = 0;
};

// What a CardMakerShoot holds once it runs; a clone of its template starts without it.
struct CardMakerShootHeld {
    bool m_Inited = false;
};

class CardMakerShoot : public engine::MonoBehaviour,
                       private base::FreshOnCopyFields<CardMakerShootHeld> {
    HF_COMPONENT(CardMakerShoot, "game::CardMakerShoot")
public:
    static constexpr int ScreenShot_Height = 768;
    static constexpr float kPhotoAspect = 0.7060811f;
    static constexpr float kPhotoHeight = 0.7708333f;
    static constexpr int kShootMaxHeight = 600;
    static constexpr int kShootMaxHeightLowMemory = 400;
    static constexpr int kLowMemoryMegabytes = 600;

    CardMakerShoot() = default;
    CardMakerShoot(const CardMakerShoot&) = default;

    engine::Ref<engine::Camera> m_CameraShot;

    // The photo rectangle in screen fractions for a screen of W x H pixels.
    static FCScreenRect PhotoRect(int screenWidth, int screenHeight);
    // The render size for the rectangle and `max`, and the read-back size.
    static FCRenderSize RenderSize(const FCScreenRect& rect, int max, int screenWidth, int screenHeight);
    // The camera rendered at RenderSize (24-bit depth), the rectangle read into a new RGB 24-bit
    // texture; null (logged) without a camera or for an empty size.
    static engine::Texture2D* TakeScreenShot(engine::Camera* camera, const FCScreenRect& rect, int max);
    // The same with a render ScreenShot_Height pixels high and the screen's proportions.
    static engine::Texture2D* TakeScreenShot(engine::Camera* camera, const FCScreenRect& rect);

    void SetCamera(engine::Camera* camera);
    engine::Camera* CameraShoot() const;
    // A box of width:height as tall as the screen, centred, scaled so that it is at most 600 pixels
    // high (400 on a device with less than 600 MB of memory).
    engine::Texture2D* TakeShoot(int width, int height);
    static engine::Texture2D* GetScreenShotBySize(engine::Camera* camera, int width, int height);

protected:
    void Start() override;

private:
    static engine::Texture2D* Render(engine::Camera* camera, int renderWidth, int renderHeight, int readX, int readY,
                                     int readWidth, int readHeight);
};

} // namespace game
