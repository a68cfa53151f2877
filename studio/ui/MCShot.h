#pragma once
// MCShot: photos of what cameras see, for the competition scene and its photo popup. It renders a
// camera (or several, later ones over earlier ones) into a render texture of a chosen size, reads
// a region of it into a new texture, scales textures, and keeps textures as PNG files in the
// temporary-cache or persistent-data folder. Static; main thread. The textures it returns are
// engine assets the caller destroys when done.
//
// File names must be plain names (no folder part, not "." or ".."): anything else is refused with a
// log line and nothing is written or deleted. The content is always PNG, whatever the extension.

#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Rect.h"
#include "runtime/engine/render/RenderTexture.h"
#include "runtime/engine/render/Texture2D.h"

#include <cstdint>
#include <future>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Camera;
}

namespace studio {

class MCShot;

// A capture made over two frames: its render texture and its texture are made first (their
// storage is the costly part), the cameras render into them and are read on a later frame by Take.
// What Take gives is what the one-frame capture of the same region gives on that frame. Whatever
// is not taken is released with the object. Main thread.
class PreparedShot {
public:
    PreparedShot() = default;
    ~PreparedShot();
    PreparedShot(PreparedShot&& other) noexcept;
    PreparedShot& operator=(PreparedShot&& other) noexcept;
    PreparedShot(const PreparedShot&) = delete;
    PreparedShot& operator=(const PreparedShot&) = delete;

    // Something to take (the preparation succeeded and nothing was taken yet).
    bool ready() const;
    // The cameras present, in order, rendered and read into the texture, handed to the caller (null
    // when nothing is ready); once.
    engine::Texture2D* Take(std::span<engine::Camera* const> cameras);

private:
    friend class MCShot;
    void Release();

    engine::Ref<engine::RenderTexture> renderTexture_;
    engine::Ref<engine::Texture2D> texture_;
    engine::Rect read_;
    bool destroyFirst_ = false;
};

class MCShot {
public:
    // The first frame of GetScreenShotWithRect made over two frames; the camera is chosen on
    // Take. Nothing ready for an empty region (logged).
    static PreparedShot PrepareScreenShotWithRect(engine::Rect pRect,
                                                  engine::TextureFormat pTextureFormat = engine::TextureFormat::RGB24);

    // The main camera's view, as wide as the screen's height times ratio. Null without a camera
    // (logged), as for every capture below.
    static engine::Texture2D* GetScreenShot(float ratio);
    // A region as wide as _ShotWidth is for a screen 768 pixels high, centred horizontally.
    static engine::Texture2D*
    GetScreenShotWithWidth(int _ShotWidth, engine::Camera* pCamera = nullptr,
                           engine::TextureFormat pTextureFormat = engine::TextureFormat::RGB24);
    // The camera rendered at the rectangle's size; the rectangle read from that.
    static engine::Texture2D*
    GetScreenShotWithRect(engine::Rect pRect, engine::Camera* pCamera = nullptr,
                          engine::TextureFormat pTextureFormat = engine::TextureFormat::RGB24);
    // The camera rendered at the screen's size; the rectangle read from that.
    static engine::Texture2D* GetScreenShotWithRectaa(engine::Rect pRect, engine::Camera* pCamera = nullptr);
    // The cameras present in the array, in order, rendered into one screen-sized texture.
    static engine::Texture2D* CaptureCameras(engine::Rect rect, std::span<engine::Camera* const> cameras);

    // A new texture of the source's format: pixel (x, y) is the source's bilinear sample at
    // (x / width, y / height). Null for a missing source or a size below 1.
    static engine::Texture2D* ScaleTexture(const engine::Texture2D* source, int targetWidth,
                                           int targetHeight);

    // The texture's PNG, byte for byte what EncodeToPNG gives, encoded on a worker thread so that
    // the frame does not wait for the compression. The pixels are copied now: the texture may be
    // destroyed at once. The result is empty for a missing or unreadable texture (logged) or a
    // failed encode; the future never holds an exception.
    static std::shared_future<std::vector<std::uint8_t>> EncodePngOffFrame(const engine::Texture2D* texture);

    // Writes the texture's PNG into the temporary-cache folder under the name, replacing an older
    // file. The file's path; empty for a missing texture, a refused name or a failed write.
    static std::string SaveTexture(const std::string& fileName, const engine::Texture2D* texture);
    // The same in the persistent-data folder.
    static std::string SaveTexturePersisten(const std::string& fileName, const engine::Texture2D* texture);
    // Writes the PNG to GetTexturePersistentDataPath(pTextureName), replacing any file.
    static void SaveTextureToPersistentDataPath(const engine::Texture2D* pTargetTexture,
                                                const std::string& pTextureName);
    // persistent-data folder + "/" + name + ".png"; empty for a refused name.
    static std::string GetTexturePersistentDataPath(const std::string& pTextureName);
    // Deletes that file when it exists.
    static void DeleteTextureInPersistentDataPath(const std::string& pTextureName);

    // A name without a folder part that is not "." or ".."; what the file helpers accept.
    static bool IsPlainFileName(const std::string& fileName);

private:
    // Renders the cameras into one render texture of rtWidth x rtHeight, reads `read` into a new
    // texture of the read size, cleans up and uploads it. destroyFirst: the render texture is
    // destroyed before it is released (the order one of the callers keeps).
    static engine::Texture2D* Capture(std::span<engine::Camera* const> cameras, int rtWidth, int rtHeight,
                                      int antiAliasing, engine::Rect read, engine::TextureFormat format,
                                      bool destroyFirst);
    // Capture's targets, made and not yet rendered into.
    static PreparedShot Prepare(int rtWidth, int rtHeight, int antiAliasing, engine::Rect read,
                                engine::TextureFormat format, bool destroyFirst);
    static engine::Camera* CameraOrMain(engine::Camera* camera, const char* operation);
    static std::string WriteInto(const std::string& folder, const std::string& fileName,
                                 const engine::Texture2D* texture, const char* operation);
};

} // namespace studio
