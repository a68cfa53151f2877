/*
 * Turns what a camera sees into a new texture cropped to a box, for photos. The static path works
 * in screen fractions: PhotoRect gives the box, RenderSize turns it into pixel sizes, and
 * TakeScreenShot passes both on. The component path, TakeShoot and GetScreenShotBySize, starts
 * from a width to height ratio and works in pixels. Both end in Render, which draws the whole view
 * off screen and reads back just the box, and which logs and returns null when it has no camera or
 * an empty size.
 */
#include "game/dress/CardMakerShoot.h"

#include "runtime/engine/app/Screen.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/math/Rect.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/RenderTexture.h"
#include "runtime/engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

HF_REGISTER_COMPONENT(game::CardMakerShoot)

namespace game {

FCScreenRect CardMakerShoot::PhotoRect(int screenWidth, int screenHeight) {
    FCScreenRect rect;
    if (screenWidth <= 0 || screenHeight <= 0) {
        return rect;
    }
    // The share of the screen width that a photo of full kPhotoHeight needs. On 1920 x 1080 it is
    // about 0.306, so the box starts at x 0.347 and keeps its full height.
    const float a = (static_cast<float>(screenHeight) * kPhotoAspect / static_cast<float>(screenWidth)) * kPhotoHeight;
    const float w = std::min(1.0f, a);
    rect.x = 0.5f - w / 2.0f;
    rect.y = 0.1f;
    rect.width = w;
    // When the photo would be wider than the screen, the height shrinks by the same factor to keep
    // the aspect. On 1080 x 2160, a is about 1.089, so the width is 1 and the height about 0.708.
    rect.height = a > 1.0f ? kPhotoHeight / a : kPhotoHeight;
    return rect;
}

FCRenderSize CardMakerShoot::RenderSize(const FCScreenRect& rect, int max, int screenWidth, int screenHeight) {
    FCRenderSize size;
    if (rect.width <= 0.0f || rect.height <= 0.0f || screenWidth <= 0 || screenHeight <= 0) {
        return size;
    }
    const float W = static_cast<float>(screenWidth);
    const float H = static_cast<float>(screenHeight);
    // The sides are compared as screen fractions, not pixels, so `max` goes to the side covering
    // the larger share of its axis. On 1080 x 2160 with max 500 that is the width, and the photo
    // comes out about 500 x 708.
    if (rect.width > rect.height) {
        const float full = static_cast<float>(max) / rect.width;
        size.width = static_cast<int>(std::floor(full));
        size.height = static_cast<int>(std::floor(full / W * H));
    } else {
        const float full = static_cast<float>(max) / rect.height;
        size.height = static_cast<int>(std::floor(full));
        size.width = static_cast<int>(std::floor(full / H * W));
    }
    // Taken from the floored render size, so a side can end just under `max`. With max 500 on 1920
    // x 1080 the render is 1153 x 648 and the box 352 x 499.
    size.readWidth = static_cast<int>(std::floor(rect.width * static_cast<float>(size.width)));
    size.readHeight = static_cast<int>(std::floor(rect.height * static_cast<float>(size.height)));
    return size;
}

engine::Texture2D* CardMakerShoot::Render(engine::Camera* camera, int renderWidth, int renderHeight, int readX,
                                          int readY, int readWidth, int readHeight) {
    if (camera == nullptr) {
        engine::Debug::LogError("CardMakerShoot: no camera to take the photo with");
        return nullptr;
    }
    if (renderWidth < 1 || renderHeight < 1 || readWidth < 1 || readHeight < 1) {
        engine::Debug::LogError("CardMakerShoot: an empty photo size");
        return nullptr;
    }
    engine::RenderTexture* target = engine::RenderTexture::GetTemporary(renderWidth, renderHeight, 24);
    // The camera's target and the active render texture are shared state, so both are remembered
    // here and put back before the temporary target is released; otherwise they would still point
    // at a released texture.
    engine::RenderTexture* oldTarget = camera->targetTexture();
    engine::RenderTexture* oldActive = engine::RenderTexture::active();
    camera->set_targetTexture(target);
    camera->Render();
    // ReadPixels takes its pixels from the active render texture, so the target must be active
    // before the read.
    engine::RenderTexture::set_active(target);
    engine::Texture2D* photo = engine::Texture2D::Create(readWidth, readHeight, engine::TextureFormat::RGB24, false);
    photo->ReadPixels(engine::Rect(static_cast<float>(readX), static_cast<float>(readY), static_cast<float>(readWidth),
                                   static_cast<float>(readHeight)),
                      0, 0);
    photo->Apply();
    camera->set_targetTexture(oldTarget);
    engine::RenderTexture::set_active(oldActive);
    engine::RenderTexture::ReleaseTemporary(target);
    return photo;
}

engine::Texture2D* CardMakerShoot::TakeScreenShot(engine::Camera* camera, const FCScreenRect& rect, int max) {
    // A screen without a size gives an all-zero FCRenderSize, which Render turns down, so no check
    // is needed here.
    const FCRenderSize size = RenderSize(rect, max, engine::Screen::width(), engine::Screen::height());
    return Render(camera, size.width, size.height, static_cast<int>(rect.x * static_cast<float>(size.width)),
                  static_cast<int>(rect.y * static_cast<float>(size.height)), size.readWidth, size.readHeight);
}

engine::Texture2D* CardMakerShoot::TakeScreenShot(engine::Camera* camera, const FCScreenRect& rect) {
    const int W = engine::Screen::width();
    const int H = engine::Screen::height();
    // Checked before the division by H below, which Render's own size check would come too late
    // for.
    if (W <= 0 || H <= 0) {
        engine::Debug::LogError("CardMakerShoot: the screen has no size");
        return nullptr;
    }
    const int height = ScreenShot_Height;
    const int width = static_cast<int>(std::floor(static_cast<float>(height) / static_cast<float>(H) * static_cast<float>(W)));
    return Render(camera, width, height, static_cast<int>(rect.x * static_cast<float>(width)),
                  static_cast<int>(rect.y * static_cast<float>(height)),
                  static_cast<int>(std::floor(rect.width * static_cast<float>(width))),
                  static_cast<int>(std::floor(rect.height * static_cast<float>(height))));
}

void CardMakerShoot::Start() {
    // A camera set beforehand is kept. TakeShoot repeats this lookup, so it also works before
    // Start has run or after SetCamera was given null.
    if (!m_CameraShot) {
        m_CameraShot = engine::Ref<engine::Camera>(engine::Camera::main());
    }
    m_Inited = true;
}

engine::Camera* CardMakerShoot::CameraShoot() const { return m_CameraShot.get(); }

void CardMakerShoot::SetCamera(engine::Camera* camera) { m_CameraShot = engine::Ref<engine::Camera>(camera); }

engine::Texture2D* CardMakerShoot::TakeShoot(int width, int height) {
    if (!m_CameraShot) {
        m_CameraShot = engine::Ref<engine::Camera>(engine::Camera::main());
    }
    return GetScreenShotBySize(m_CameraShot.get(), width, height);
}

engine::Texture2D* CardMakerShoot::GetScreenShotBySize(engine::Camera* camera, int width, int height) {
    const int W = engine::Screen::width();
    const int H = engine::Screen::height();
    if (W <= 0 || H <= 0 || width <= 0 || height <= 0) {
        engine::Debug::LogError("CardMakerShoot->GetScreenShotBySize: an empty screen or box");
        return nullptr;
    }
    const int limit = engine::SystemInfo::systemMemorySize() < kLowMemoryMegabytes ? kShootMaxHeightLowMemory
                                                                                    : kShootMaxHeight;
    // Only scales down: a screen no higher than the limit is rendered at its own size. A 2400 x
    // 1200 screen with limit 600 gives 0.5 and a 1200 x 600 render.
    const float scale = H > limit ? static_cast<float>(limit) / static_cast<float>(H) : 1.0f;
    const int renderWidth = std::max(1, static_cast<int>(std::floor(static_cast<float>(W) * scale)));
    const int renderHeight = std::max(1, static_cast<int>(std::floor(static_cast<float>(H) * scale)));
    const float boxWidth = static_cast<float>(H) * static_cast<float>(width) / static_cast<float>(height);
    // A box wider than the screen is cut to the render width while the height stays full, so the
    // result is then narrower than the asked ratio. A 1:1 box on that 1200 x 600 render reads 600
    // pixels from x 300.
    const int readWidth = std::min(renderWidth, static_cast<int>(std::floor(boxWidth * scale)));
    const int readX = (renderWidth - readWidth) / 2;
    return Render(camera, renderWidth, renderHeight, readX, 0, readWidth, renderHeight);
}

} // namespace game
