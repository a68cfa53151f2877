#pragma once
// Texture: the base of pictures the engine samples (Texture2D, RenderTexture). A headless build has
// no graphics memory, so every texture keeps its pixels on the CPU as float colours, row 0 at the
// bottom. Texture objects are engine assets owned by the object registry: Resources owns the
// loaded ones, the engine's HeadlessRenderer the ones made in code (until Destroy or shutdown).

#include "runtime/engine/core/Object.h"
#include "runtime/engine/math/Color.h"

#include <vector>

namespace engine {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

class Texture : public Object {
public:
    Texture() = default;
    Texture(int width, int height);

    std::string GetTypeName() const override { return "engine::Texture"; }

    int width() const { return width_; }
    int height() const { return height_; }
    FilterMode filterMode() const { return filterMode_; }
    void set_filterMode(FilterMode mode) { filterMode_ = mode; }
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void set_wrapMode(TextureWrapMode mode) { wrapMode_ = mode; }
    int anisoLevel() const { return anisoLevel_; }
    void set_anisoLevel(int level) { anisoLevel_ = level; }
    virtual int mipmapCount() const { return 1; }

    // The pixel at integer coordinates, the wrap mode applied to coordinates outside the texture;
    // clear for an empty texture. No readability check (the GPU-side view Blit and cameras use).
    Color SampleTexel(int x, int y) const;
    // Bilinear filtering at normalised coordinates (0,0 bottom-left, 1,1 top-right), texel centres
    // at (i + 0.5) / size, with the wrap mode.
    Color SampleBilinear(float u, float v) const;

    // Direct access to the pixel store (row by row from the bottom), for the renderer.
    const std::vector<Color>& texels() const { return pixels_; }

protected:
    // New size; every pixel becomes `fill`.
    void ResizeStore(int width, int height, Color fill);
    int Wrap(int coordinate, int size) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;

private:
    FilterMode filterMode_ = FilterMode::Bilinear;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
    int anisoLevel_ = 1;
};

} // namespace engine
