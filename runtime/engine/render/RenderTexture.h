#pragma once
// RenderTexture: a texture cameras and Graphics::Blit draw into. Its pixels live on the CPU like
// every texture here, so tests and capture features read what a camera rendered (through
// Texture2D::ReadPixels with the texture made active). Temporary ones come from a per-engine pool
// (GetTemporary / ReleaseTemporary). An engine asset in the object registry; the engine's
// HeadlessRenderer owns those made with Create(...) or GetTemporary and frees them at shutdown.

#include "runtime/engine/math/RectInt.h"
#include "runtime/engine/render/Texture.h"

#include <string>

namespace engine {

enum class RenderTextureFormat {
    ARGB32 = 0,
    Depth = 1,
    ARGBHalf = 2,
    RGB565 = 4,
    ARGB4444 = 5,
    Default = 7,
    ARGBFloat = 11,
    R8 = 16,
};

enum class RenderTextureReadWrite { Default = 0, Linear = 1, sRGB = 2 };

class RenderTexture : public Texture {
public:
    RenderTexture() : RenderTexture(256, 256, 24) {}
    RenderTexture(int width, int height, int depth,
                  RenderTextureFormat format = RenderTextureFormat::Default);

    // A new render texture owned by the current engine.
    static RenderTexture* Create(int width, int height, int depth,
                                 RenderTextureFormat format = RenderTextureFormat::Default);

    std::string GetTypeName() const override { return "engine::RenderTexture"; }

    int depth() const { return depth_; }
    void set_depth(int depth) { depth_ = depth; }
    RenderTextureFormat format() const { return format_; }
    void set_format(RenderTextureFormat format) { format_ = format; }
    RenderTextureReadWrite readWrite() const { return readWrite_; }
    void set_readWrite(RenderTextureReadWrite value) { readWrite_ = value; }
    int antiAliasing() const { return antiAliasing_; }
    void set_antiAliasing(int samples) { antiAliasing_ = samples < 1 ? 1 : samples; }

    // The pixel store is there from construction; Create marks it created, Release drops the
    // pixels (they read clear afterwards).
    bool Create();
    void Release();
    bool IsCreated() const { return created_; }

    // --- Painting (the renderer, draw hooks, Blit) ---
    // Pixels outside the texture are ignored.
    void SetTexel(int x, int y, Color color);
    void Fill(RectInt area, Color color);
    void Fill(Color color) { Fill(RectInt(0, 0, width_, height_), color); }

    // A pooled texture of that size, depth and format, owned by the pool: give it back with
    // ReleaseTemporary. Its old pixels may still be there.
    static RenderTexture* GetTemporary(int width, int height, int depthBuffer = 0,
                                       RenderTextureFormat format = RenderTextureFormat::Default);
    // The same, also matched on colour space and anti-aliasing samples.
    static RenderTexture* GetTemporary(int width, int height, int depthBuffer, RenderTextureFormat format,
                                       RenderTextureReadWrite readWrite, int antiAliasing = 1);
    // Null is ignored; a texture not from the pool is logged and left alone.
    static void ReleaseTemporary(RenderTexture* texture);

    // The texture ReadPixels reads from; null means the screen.
    static RenderTexture* active();
    static void set_active(RenderTexture* texture);

private:
    int depth_;
    RenderTextureFormat format_;
    RenderTextureReadWrite readWrite_ = RenderTextureReadWrite::Default;
    int antiAliasing_ = 1;
    bool created_ = false;
};

} // namespace engine
