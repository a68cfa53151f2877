/*
 * Renders cameras into an off-screen target, reads a rectangle of it into a new texture, and
 * scales, encodes or stores textures as PNG. The camera entry points choose the sizes and go
 * through Capture, which joins Prepare, where both objects are allocated, to PreparedShot::Take,
 * where they are used. PrepareScreenShotWithRect hands out the prepared half, so the rendering can
 * happen later. Take gives up its hold on the texture it returns, which leaves destroying it to
 * the caller. The saving methods meet in WriteInto, which answers with the written path or an
 * empty string.
 */
#include "studio/ui/MCShot.h"

#include "runtime/engine/app/Application.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/ImageCodec.h"
#include "runtime/engine/render/RenderTexture.h"

#include <memory>
#include <utility>
#include <vector>

namespace studio {

namespace {
// Drops the fraction towards zero: 719.9 becomes 719, and 0.8 becomes 0, a size that Prepare turns
// down.
int Trunc(float value) {
    return static_cast<int>(value);
}
} // namespace

// The explicit length 3 puts the zero byte into the searched set; the literal alone would end
// before it. "shot.png" passes, while "a/b.png" and ".." fail, so a joined path names an entry
// directly in its folder.
bool MCShot::IsPlainFileName(const std::string& fileName) {
    return !fileName.empty() && fileName != "." && fileName != ".." &&
           fileName.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

// The operation only names the caller in the log. When there is no main camera either, the result
// is null and the callers return null in turn.
engine::Camera* MCShot::CameraOrMain(engine::Camera* camera, const char* operation) {
    engine::Camera* result = camera ? camera : engine::Camera::main();
    if (result == nullptr) {
        engine::Debug::LogError(std::string("MCShot->") + operation + ": no camera to capture");
    }
    return result;
}

PreparedShot MCShot::Prepare(int rtWidth, int rtHeight, int antiAliasing, engine::Rect read,
                             engine::TextureFormat format, bool destroyFirst) {
    PreparedShot prepared;
    // Checked before anything is allocated, so the early return leaves nothing to free. The empty
    // PreparedShot it gives is not ready, and its Take returns null.
    if (rtWidth < 1 || rtHeight < 1 || Trunc(read.width) < 1 || Trunc(read.height) < 1) {
        engine::Debug::LogError("MCShot: nothing to capture in a region of " +
                                std::to_string(Trunc(read.width)) + " x " +
                                std::to_string(Trunc(read.height)));
        return prepared;
    }
    engine::RenderTexture* rt = engine::RenderTexture::Create(rtWidth, rtHeight, 24);
    rt->set_antiAliasing(antiAliasing);
    // From here the PreparedShot answers for the object: its destructor destroys whatever Take has
    // not claimed.
    prepared.renderTexture_ = rt;
    prepared.texture_ = engine::Texture2D::Create(Trunc(read.width), Trunc(read.height), format, false);
    prepared.read_ = read;
    prepared.destroyFirst_ = destroyFirst;
    return prepared;
}

engine::Texture2D* MCShot::Capture(std::span<engine::Camera* const> cameras, int rtWidth, int rtHeight,
                                   int antiAliasing, engine::Rect read, engine::TextureFormat format,
                                   bool destroyFirst) {
    PreparedShot prepared = Prepare(rtWidth, rtHeight, antiAliasing, read, format, destroyFirst);
    return prepared.Take(cameras);
}

// Only allocates; the cameras are named later, in Take. A shot dropped without Take frees both
// objects in its destructor.
PreparedShot MCShot::PrepareScreenShotWithRect(engine::Rect pRect, engine::TextureFormat pTextureFormat) {
    return Prepare(Trunc(pRect.width), Trunc(pRect.height), 1, pRect, pTextureFormat, false);
}

PreparedShot::~PreparedShot() {
    Release();
}

// Nulling the source's fields leaves one owner; otherwise both destructors would destroy the same
// objects.
PreparedShot::PreparedShot(PreparedShot&& other) noexcept
    : renderTexture_(std::exchange(other.renderTexture_, nullptr)),
      texture_(std::exchange(other.texture_, nullptr)), read_(other.read_), destroyFirst_(other.destroyFirst_) {}

PreparedShot& PreparedShot::operator=(PreparedShot&& other) noexcept {
    if (this != &other) {
        // The objects held so far must go before their fields are overwritten. The self-assignment
        // check matters here, as Release would destroy the very objects to be kept.
        Release();
        renderTexture_ = std::exchange(other.renderTexture_, nullptr);
        texture_ = std::exchange(other.texture_, nullptr);
        read_ = other.read_;
        destroyFirst_ = other.destroyFirst_;
    }
    return *this;
}

// False after a refused Prepare, after Take and after being moved from.
bool PreparedShot::ready() const {
    return renderTexture_.get() != nullptr && texture_.get() != nullptr;
}

// Tests each object by itself, so a half-filled shot is cleaned up too. The fields end up null,
// which makes a second call, such as the destructor's, do nothing.
void PreparedShot::Release() {
    if (engine::RenderTexture* rt = renderTexture_.get()) {
        rt->Release();
        engine::Object::Destroy(rt);
    }
    if (engine::Texture2D* texture = texture_.get()) {
        engine::Object::Destroy(texture);
    }
    renderTexture_ = nullptr;
    texture_ = nullptr;
}

engine::Texture2D* PreparedShot::Take(std::span<engine::Camera* const> cameras) {
    if (!ready()) {
        Release();
        return nullptr;
    }
    engine::RenderTexture* rt = renderTexture_.get();
    engine::Texture2D* texture = texture_.get();
    // Ownership passes to the local pointers. Without this the destructor would destroy the
    // texture being returned; it also makes a second Take return null.
    renderTexture_ = nullptr;
    texture_ = nullptr;
    // All cameras draw into the same target in list order, so the order decides what ends up on
    // top.
    for (engine::Camera* camera : cameras) {
        if (camera != nullptr) {
            camera->set_targetTexture(rt);
            camera->Render();
        }
    }
    // ReadPixels copies from the active render target, so this has to come after the rendering and
    // before the read.
    engine::RenderTexture::set_active(rt);
    texture->ReadPixels(read_, 0, 0);
    // The cameras must let go of the target before it is destroyed; with no target they draw to
    // the screen again.
    for (engine::Camera* camera : cameras) {
        if (camera != nullptr) {
            camera->set_targetTexture(nullptr);
        }
    }
    engine::RenderTexture::set_active(nullptr);
    // Both calls run in either case; the flag only swaps their order. GetScreenShotWithRectaa sets
    // it.
    if (destroyFirst_) {
        engine::Object::Destroy(rt);
        rt->Release();
    } else {
        rt->Release();
        engine::Object::Destroy(rt);
    }
    // Sends the pixels read back to the graphics side; without it the texture would not show them
    // when drawn.
    texture->Apply();
    return texture;
}

engine::Texture2D* MCShot::GetScreenShot(float ratio) {
    engine::Camera* camera = CameraOrMain(nullptr, "GetScreenShot");
    if (camera == nullptr) {
        return nullptr;
    }
    const int h = engine::Screen::height();
    // The width follows from the screen height: a height of 1080 and a ratio of 1.5 give 1620 x
    // 1080.
    const int w = Trunc(static_cast<float>(h) * ratio);
    engine::Camera* const list[] = {camera};
    return Capture(list, w, h, 1, engine::Rect(0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)),
                   engine::TextureFormat::RGB24, false);
}

engine::Texture2D* MCShot::GetScreenShotWithWidth(int _ShotWidth, engine::Camera* pCamera,
                                                  engine::TextureFormat pTextureFormat) {
    engine::Camera* camera = CameraOrMain(pCamera, "GetScreenShotWithWidth");
    if (camera == nullptr) {
        return nullptr;
    }
    const int sw = engine::Screen::width();
    const int sh = engine::Screen::height();
    // The requested width is meant for a screen 768 high and is scaled to the real one. On a 1920
    // x 1080 screen, 1024 becomes 1440, and the strip read starts at (1920 - 1440) / 2 = 240,
    // which centres it.
    const int w = Trunc(static_cast<float>(sh) / 768.0f * static_cast<float>(_ShotWidth));
    const engine::Rect read(static_cast<float>(sw - w) * 0.5f, 0.0f, static_cast<float>(w),
                            static_cast<float>(sh));
    engine::Camera* const list[] = {camera};
    return Capture(list, sw, sh, 1, read, pTextureFormat, false);
}

engine::Texture2D* MCShot::GetScreenShotWithRect(engine::Rect pRect, engine::Camera* pCamera,
                                                 engine::TextureFormat pTextureFormat) {
    engine::Camera* camera = CameraOrMain(pCamera, "GetScreenShotWithRect");
    if (camera == nullptr) {
        return nullptr;
    }
    engine::Camera* const list[] = {camera};
    return Capture(list, Trunc(pRect.width), Trunc(pRect.height), 1, pRect, pTextureFormat, false);
}

// Renders at full screen size and cuts the rectangle out of that, so the rectangle is in screen
// pixels. GetScreenShotWithRect instead makes the target as large as the rectangle.
engine::Texture2D* MCShot::GetScreenShotWithRectaa(engine::Rect pRect, engine::Camera* pCamera) {
    engine::Camera* camera = CameraOrMain(pCamera, "GetScreenShotWithRectaa");
    if (camera == nullptr) {
        return nullptr;
    }
    engine::Camera* const list[] = {camera};
    return Capture(list, engine::Screen::width(), engine::Screen::height(), 1, pRect,
                   engine::TextureFormat::RGB24, true);
}

// The main camera does not stand in here; null entries in the list are skipped by Take.
engine::Texture2D* MCShot::CaptureCameras(engine::Rect rect, std::span<engine::Camera* const> cameras) {
    return Capture(cameras, engine::Screen::width(), engine::Screen::height(), 1, rect,
                   engine::TextureFormat::RGB24, false);
}

engine::Texture2D* MCShot::ScaleTexture(const engine::Texture2D* source, int targetWidth, int targetHeight) {
    if (source == nullptr || targetWidth < 1 || targetHeight < 1) {
        engine::Debug::LogError("MCShot->ScaleTexture: no source or an empty target size");
        return nullptr;
    }
    engine::Texture2D* result = engine::Texture2D::Create(targetWidth, targetHeight, source->format());
    std::vector<engine::Color> pixels;
    pixels.reserve(static_cast<std::size_t>(targetWidth) * static_cast<std::size_t>(targetHeight));
    // Dividing by the target size keeps the sample positions below 1: a width of 4 samples at 0,
    // 0.25, 0.5 and 0.75. Rows are the outer loop because SetPixels takes the colours row by row.
    for (int y = 0; y < targetHeight; ++y) {
        for (int x = 0; x < targetWidth; ++x) {
            pixels.push_back(
                source->GetPixelBilinear(static_cast<float>(x) / static_cast<float>(targetWidth),
                                         static_cast<float>(y) / static_cast<float>(targetHeight)));
        }
    }
    result->SetPixels(pixels);
    result->Apply();
    return result;
}

// The pixels are read on the calling thread, so the texture may change or be destroyed while the
// worker encodes. Empty bytes in the future stand for a null texture, mismatched pixels or a
// failed encode.
std::shared_future<std::vector<std::uint8_t>> MCShot::EncodePngOffFrame(const engine::Texture2D* texture) {
    using Bytes = std::vector<std::uint8_t>;
    // A plain copy of the colours here; their conversion to bytes is the worker's.
    auto colours = std::make_shared<std::vector<engine::Color>>();
    if (texture != nullptr) {
        *colours = texture->GetPixels();
    }
    const int width = texture != nullptr ? texture->width() : 0;
    const int height = texture != nullptr ? texture->height() : 0;
    // Every format other than RGB24 is encoded with its alpha.
    const bool withAlpha = texture != nullptr && texture->format() != engine::TextureFormat::RGB24;
    // The worker indexes by width and height, so a differing pixel count would run past the
    // vector. The future returned here is ready at once.
    if (colours->empty() ||
        colours->size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        std::promise<Bytes> none;
        none.set_value({});
        return none.get_future().share();
    }
    // The worker owns its copy of the pixels and touches nothing of the engine.
    auto encode = [colours, width, height, withAlpha]() noexcept -> Bytes {
        // The lambda is noexcept, so an escaping exception would end the program; a failed
        // allocation or encode becomes an empty result instead.
        try {
            // The codec wants rows from the top; the texture keeps them from the bottom.
            Bytes rgba(colours->size() * 4u);
            std::size_t i = 0;
            for (int y = height - 1; y >= 0; --y) {
                for (int x = 0; x < width; ++x) {
                    // In a texture 3 wide and 2 high, the first pixel written is index 3, the left
                    // end of the top row.
                    const engine::Color32 c((*colours)[static_cast<std::size_t>(y) * width + x]);
                    rgba[i++] = c.r;
                    rgba[i++] = c.g;
                    rgba[i++] = c.b;
                    rgba[i++] = c.a;
                }
            }
            return engine::ImageCodec::EncodePng(width, height, rgba, withAlpha);
        } catch (const std::exception&) {
            return {};
        }
    };
    // With the async launch policy, std::async throws when no thread can be started. The last copy
    // of its future waits for the worker when destroyed, so dropping the result early blocks that
    // thread until the encode ends.
    try {
        return std::async(std::launch::async, encode).share();
    } catch (const std::exception& e) {
        // No thread to be had: the encode runs here instead.
        engine::Debug::LogWarning(std::string("MCShot->EncodePngOffFrame: no worker thread (") + e.what() +
                                  "); encoding on this frame");
        std::promise<Bytes> done;
        done.set_value(encode());
        return done.get_future().share();
    }
}

std::string MCShot::WriteInto(const std::string& folder, const std::string& fileName,
                              const engine::Texture2D* texture, const char* operation) {
    // A null texture is turned down without a log entry, unlike a bad name or a failed write.
    if (texture == nullptr) {
        return {};
    }
    if (!IsPlainFileName(fileName)) {
        engine::Debug::LogError(std::string("MCShot->") + operation + ": [" + fileName +
                                "] is not a plain file name; nothing written");
        return {};
    }
    const std::string path = folder + "/" + fileName;
    if (engine::File::Exists(path)) {
        engine::File::Delete(path);
    }
    const std::vector<std::uint8_t> png = texture->EncodeToPNG();
    // An empty encoding counts as a failure, so no zero-length file is written.
    if (png.empty() || !engine::File::WriteAllBytes(path, png)) {
        engine::Debug::LogError(std::string("MCShot->") + operation + ": could not write [" + path + "]");
        return {};
    }
    return path;
}

std::string MCShot::SaveTexture(const std::string& fileName, const engine::Texture2D* texture) {
    return WriteInto(engine::Application::temporaryCachePath(), fileName, texture, "SaveTexture");
}

std::string MCShot::SaveTexturePersisten(const std::string& fileName, const engine::Texture2D* texture) {
    return WriteInto(engine::Application::persistentDataPath(), fileName, texture, "SaveTexturePersisten");
}

void MCShot::SaveTextureToPersistentDataPath(const engine::Texture2D* pTargetTexture,
                                             const std::string& pTextureName) {
    // The bare name has to be checked before the ending is added: "" and ".." would become ".png"
    // and "...png", which WriteInto accepts.
    if (!IsPlainFileName(pTextureName)) {
        engine::Debug::LogError("MCShot->SaveTextureToPersistentDataPath: [" + pTextureName +
                                "] is not a plain file name; nothing written");
        return;
    }
    WriteInto(engine::Application::persistentDataPath(), pTextureName + ".png", pTargetTexture,
              "SaveTextureToPersistentDataPath");
}

// Builds the same path that SaveTextureToPersistentDataPath writes, so "shot" gives shot.png in
// the persistent folder. It does not look whether the file exists.
std::string MCShot::GetTexturePersistentDataPath(const std::string& pTextureName) {
    if (!IsPlainFileName(pTextureName)) {
        engine::Debug::LogError("MCShot->GetTexturePersistentDataPath: [" + pTextureName +
                                "] is not a plain file name");
        return {};
    }
    return engine::Application::persistentDataPath() + "/" + pTextureName + ".png";
}

void MCShot::DeleteTextureInPersistentDataPath(const std::string& pTextureName) {
    const std::string path = GetTexturePersistentDataPath(pTextureName);
    // An empty path means the name was refused and already logged; a file that is not there is
    // passed over silently.
    if (!path.empty() && engine::File::Exists(path)) {
        engine::File::Delete(path);
    }
}

} // namespace studio
