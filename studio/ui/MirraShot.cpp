/*
 * Renders a camera into a temporary render texture and reads a rectangle of it back into a new
 * texture. CaptureScreen runs the whole sequence: it obtains the render texture, makes it both the
 * camera's target and the active one, captures once or, with fixAlpha, twice, uploads the result
 * and restores the previous target and active texture. The capture helpers rely on that setup, so
 * calling them directly means doing it first. A capture that cannot be made gives null and an
 * error in the log.
 */
#include "studio/ui/MirraShot.h"

#include "runtime/base/Format.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/RenderTexture.h"
#include "studio/ui/MirraMath.h"

#include <optional>
#include <vector>

namespace studio {

namespace {
// Picks a render format that matches the precision of the texture's channels: 8 bits, half or
// float. RGB24 shares ARGB32 and loses alpha only when the pixels are read. An empty result stops
// the capture before a render texture is requested.
std::optional<engine::RenderTextureFormat> RenderFormatFor(engine::TextureFormat format) {
    switch (format) {
    case engine::TextureFormat::RGB24:
    case engine::TextureFormat::RGBA32:
    case engine::TextureFormat::ARGB32:
        return engine::RenderTextureFormat::ARGB32;
    case engine::TextureFormat::RGBAHalf:
        return engine::RenderTextureFormat::ARGBHalf;
    case engine::TextureFormat::RGBAFloat:
        return engine::RenderTextureFormat::ARGBFloat;
    default:
        return std::nullopt;
    }
}
} // namespace

engine::Texture2D* MirraShot::CaptureScreen(engine::Rect& captureRect, engine::Camera* camera,
                                            float scaleFactor, engine::TextureFormat format, int antiAliasing,
                                            bool fixAlpha) {
    if (camera == nullptr) {
        camera = engine::Camera::main();
    }
    if (camera == nullptr) {
        engine::Debug::LogError("MirraShot->CaptureScreenshot: NO available camera!");
        return nullptr;
    }
    engine::RenderTexture* rt = RetainRenderTexture(captureRect, camera, scaleFactor, format, antiAliasing);
    if (rt == nullptr) {
        return nullptr;
    }
    engine::RenderTexture* oldActive = engine::RenderTexture::active();
    engine::RenderTexture* oldTarget = camera->targetTexture();
    // Both are needed: Render draws into the camera's target, while ReadPixels reads from the
    // active render texture.
    engine::RenderTexture::set_active(rt);
    camera->set_targetTexture(rt);

    // fixAlpha puts the coverage into the alpha channel, so it needs a format that stores alpha;
    // the default RGB24 does not.
    engine::Texture2D* texture = fixAlpha ? CaptureRectFixAlphaTexture(captureRect, camera, format)
                                          : CaptureRectTexture(captureRect, camera, format);
    // The helpers leave their pixels in main memory; one upload here covers the corrected result
    // too.
    if (texture != nullptr) {
        texture->Apply(false);
    }

    // Put back before the render texture is released, so neither the camera nor the active slot
    // still points at it. A failed capture passes through here as well.
    camera->set_targetTexture(oldTarget);
    engine::RenderTexture::set_active(oldActive);
    ReleaseRenderTexture(rt);
    DestroyObject(rt);
    return texture;
}

engine::RenderTexture* MirraShot::RetainRenderTexture(engine::Rect& captureRect, engine::Camera* camera,
                                                      float scaleFactor, engine::TextureFormat textureFormat,
                                                      int antiAliasing) {
    const std::optional<engine::RenderTextureFormat> renderFormat = RenderFormatFor(textureFormat);
    if (!renderFormat) {
        engine::Debug::LogError(
            base::Format("MirraShot->CaptureScreenshot: texture format [{0}] NOT supported!",
                         engine::TextureFormatName(textureFormat)));
        return nullptr;
    }
    if (camera == nullptr) {
        engine::Debug::LogError("MirraShot->CaptureScreenshot: NO available camera!");
        return nullptr;
    }
    int width = camera->pixelWidth();
    int height = camera->pixelHeight();
    // At a scale of 0.5 a 1920 x 1080 camera gives 960 x 540; the rectangle is scaled by the same
    // factor to match.
    if (!MirraMath::Approximately(scaleFactor, 1.0f)) {
        width = static_cast<int>(MirraMath::Round(static_cast<float>(width) * scaleFactor));
        height = static_cast<int>(MirraMath::Round(static_cast<float>(height) * scaleFactor));
        captureRect = MirraMath::Scale(captureRect, scaleFactor);
    }
    // Rounded even without scaling, since CaptureRectTexture cuts the width and height to whole
    // pixels: 99.9 would otherwise become 99.
    captureRect = MirraMath::Round(captureRect);
    // A small scale can round a side to zero: 10 pixels at 0.04 give 0.4 and then 0. The caller's
    // rectangle has already been changed by this point.
    if (width < 1 || height < 1) {
        engine::Debug::LogError("MirraShot->CaptureScreenshot: nothing to capture at a size of " +
                                std::to_string(width) + " x " + std::to_string(height));
        return nullptr;
    }
    return engine::RenderTexture::GetTemporary(width, height, 24, *renderFormat,
                                               engine::RenderTextureReadWrite::Default, antiAliasing);
}

void MirraShot::ReleaseRenderTexture(engine::RenderTexture* renderTexture) {
    engine::RenderTexture::ReleaseTemporary(renderTexture);
}

engine::Texture2D* MirraShot::CaptureRectTexture(engine::Rect captureRect, engine::Camera* camera,
                                                 engine::TextureFormat format) {
    const int width = static_cast<int>(captureRect.width);
    const int height = static_cast<int>(captureRect.height);
    if (camera == nullptr || width < 1 || height < 1) {
        engine::Debug::LogError("MirraShot->CaptureScreenshot: no camera or an empty capture rectangle");
        return nullptr;
    }
    // Must come before ReadPixels, which would otherwise copy what the render texture held
    // earlier.
    camera->Render();
    engine::Texture2D* texture = engine::Texture2D::Create(width, height, format, false);
    texture->ReadPixels(captureRect, 0, 0, false);
    return texture;
}

engine::Texture2D* MirraShot::CaptureRectFixAlphaTexture(engine::Rect captureRect, engine::Camera* camera,
                                                         engine::TextureFormat format) {
    if (camera == nullptr) {
        engine::Debug::LogError("MirraShot->CaptureScreenshot: NO available camera!");
        return nullptr;
    }
    const engine::CameraClearFlags oldFlags = camera->clearFlags();
    const engine::Color oldBackground = camera->backgroundColor();
    // With a solid colour, pixels that nothing covers show exactly the background set below, which
    // the comparison of the two captures depends on; a skybox would look the same in both.
    camera->set_clearFlags(engine::CameraClearFlags::SolidColor);

    camera->set_backgroundColor(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    engine::Texture2D* black = CaptureRectTexture(captureRect, camera, format);
    camera->set_backgroundColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    engine::Texture2D* white = CaptureRectTexture(captureRect, camera, format);
    if (white != nullptr && black != nullptr) {
        CorrectWhiteBgTextureColors(white, black);
    }

    camera->set_backgroundColor(oldBackground);
    camera->set_clearFlags(oldFlags);
    if (black != nullptr) {
        DestroyObject(black);
    }
    return white;
}

void MirraShot::CorrectWhiteBgTextureColors(engine::Texture2D* whiteBgTexture,
                                            const engine::Texture2D* blackBgTexture) {
    if (whiteBgTexture == nullptr || blackBgTexture == nullptr) {
        return;
    }
    std::vector<engine::Color> white = whiteBgTexture->GetPixels();
    const std::vector<engine::Color> black = blackBgTexture->GetPixels();
    // Pixels are compared by index, so unequal sizes leave the white capture uncorrected.
    if (white.size() != black.size()) {
        engine::Debug::LogError("MirraShot->CorrectWhiteBgTextureColors: the two captures differ in size");
        return;
    }
    const engine::Color clear(0.0f, 0.0f, 0.0f, 0.0f);
    for (std::size_t i = 0; i < white.size(); ++i) {
        if (!(black[i] == clear)) {
            CorrectWhiteBgColor(white[i], black[i]);
        }
    }
    whiteBgTexture->SetPixels(white);
}

void MirraShot::CorrectWhiteBgColor(engine::Color& whiteBgColor, engine::Color blackBgColor) {
    // Uncovered background differs by 1 between the captures and an opaque surface by 0, so
    // coverage is 1 minus the difference. With red 0.5 over black and 1.0 over white, a is 0.5;
    // red 0.3 in both gives 1. Only the red channel is used for this.
    const float a = blackBgColor.r + (1.0f - whiteBgColor.r);
    if (a <= 0.0f) {
        // Background in both captures: nothing covers the pixel, and dividing by a would make it
        // infinite or not a number.
        whiteBgColor = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
        return;
    }
    whiteBgColor = engine::Color(whiteBgColor.r / a, whiteBgColor.g / a, whiteBgColor.b / a, a);
}

void MirraShot::DestroyObject(engine::Object* object) {
    if (object == nullptr) {
        return;
    }
    if (engine::Application::isPlaying()) {
        engine::Object::Destroy(object);
    } else {
        engine::Object::DestroyImmediate(object);
    }
}

} // namespace studio
