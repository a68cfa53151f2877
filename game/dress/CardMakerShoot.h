#pragma once
// CardMakerShoot: the sizes of the contest photo: the photo's rectangle on the screen (the widest
// box of the photo's aspect that fits the full width and 0.77 of the height, centred, its lower edge
// at 0.1) and the size to render the camera at so the rectangle's longer covered side gets `max`
// pixels. Static.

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

class CardMakerShoot {
public:
    static constexpr int ScreenShot_Height = 768;
    static constexpr float kPhotoAspect = 0.7060811f;
    static constexpr float kPhotoHeight = 0.7708333f;

    // The photo rectangle in screen fractions for a screen of W x H pixels.
    static FCScreenRect PhotoRect(int screenWidth, int screenHeight);
    // The render size for the rectangle and `max`, and the read-back size.
    static FCRenderSize RenderSize(const FCScreenRect& rect, int max, int screenWidth, int screenHeight);
};

} // namespace game
