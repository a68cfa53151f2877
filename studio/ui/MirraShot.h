#pragma once
// MirraShot: captures a region of a camera's view through a temporary render texture, optionally
// scaled, and can recover a transparent background by rendering twice, over opaque black and over
// opaque white, and estimating each pixel's coverage from the two. Static; main thread. The
// textures it returns are engine assets the caller destroys when done.

#include "runtime/engine/math/Color.h"
#include "runtime/engine/math/Rect.h"
#include "runtime/engine/render/Texture2D.h"

namespace engine {
class Camera;
class Object;
class RenderTexture;
} // namespace engine

namespace studio {

class MirraShot {
public:
    // The region of the camera's view (the main camera when none is given) as a texture, or null
    // (logged) without a camera or for an unsupported format. captureRect is scaled and rounded in
    // place to what was captured.
    static engine::Texture2D* CaptureScreen(engine::Rect& captureRect, engine::Camera* camera = nullptr,
                                            float scaleFactor = 1.0f,
                                            engine::TextureFormat format = engine::TextureFormat::RGB24,
                                            int antiAliasing = 1, bool fixAlpha = false);
    // A temporary render texture of the camera's pixel size (times scaleFactor), or null (logged)
    // for a format other than RGB24, RGBA32, ARGB32, RGBAHalf and RGBAFloat. captureRect comes
    // back scaled and rounded.
    static engine::RenderTexture* RetainRenderTexture(engine::Rect& captureRect, engine::Camera* camera,
                                                      float scaleFactor, engine::TextureFormat textureFormat,
                                                      int antiAliasing);
    static void ReleaseRenderTexture(engine::RenderTexture* renderTexture);
    // The camera renders; the rectangle of the active render texture is read into a new texture
    // (not uploaded).
    static engine::Texture2D* CaptureRectTexture(engine::Rect captureRect, engine::Camera* camera,
                                                 engine::TextureFormat format);
    // Two captures, over black and over white; the white one corrected and returned.
    static engine::Texture2D* CaptureRectFixAlphaTexture(engine::Rect captureRect, engine::Camera* camera,
                                                         engine::TextureFormat format);
    // CorrectWhiteBgColor on every pixel whose black-background colour is not transparent black.
    static void CorrectWhiteBgTextureColors(engine::Texture2D* whiteBgTexture,
                                            const engine::Texture2D* blackBgTexture);
    // Coverage a = black.r + (1 - white.r); the colour becomes (rgb / a, a). A pixel with no
    // coverage (pure background in both captures) becomes transparent black.
    static void CorrectWhiteBgColor(engine::Color& whiteBgColor, engine::Color blackBgColor);
    // At the end of the frame while the application plays, else at once.
    static void DestroyObject(engine::Object* object);
};

} // namespace studio
