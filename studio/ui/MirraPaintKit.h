#pragma once
// MirraPaintKit: paints brush strokes on the processor into the kit's own copy of one texture
// property of a material. Strokes arrive as normalised texture coordinates; each step stamps the
// brush along the way into the pixel array and uploads the texture once. A painting scene creates
// and drives a kit; the kit owns its texture (destroyed by CleanTexture and ResetTexture) and never
// writes the source texture. Main thread only. The shared painting lives in MirraPaintKitBase.

#include "runtime/engine/math/Color.h"
#include "studio/ui/MirraPaintKitBase.h"

namespace studio {

class MirraPaintKit final : public MirraPaintKitBase {
public:
    MirraPaintKit();
    // The object's renderer's own material instance; an empty property means "_MainTex".
    explicit MirraPaintKit(engine::GameObject* target, const std::string& property = {});
    explicit MirraPaintKit(engine::Material* material, const std::string& property = {});
    MirraPaintKit(engine::Material* material, const std::string& property, int width, int height,
                  engine::Color color);
    ~MirraPaintKit() override;

    bool Init(engine::Material* material, const std::string& property);
    void InitTexture();
    void InitTexture(int width, int height, engine::Color color);

    bool CanPaint() const override;

    void PaintTap(engine::Vector2 position, const PaintPixelDelegate& pixelFunc) override;

    engine::Color32 PaintPixel(engine::Color32 color, std::uint8_t maskAlpha, std::uint8_t brushAlpha,
                               engine::Color32 mixColor, engine::Color32 patternColor) const override;
    void UpdateTargetPixel(std::size_t index, engine::Color32 color);

    void ResetTexture(engine::Material* material, engine::Texture2D* texture);

    bool IsPainting() const { return mIsPainting; }

    static constexpr const char* TypeName = "Mirrawood.MirraPaintKit";

private:
    template <class PixelFn> void Stamp(engine::Vector2 position, const PixelFn& pixelFunc);
    // PaintPixel with the pattern's fill mode and the overlay of the mix colour looked up.
    static engine::Color32 Painted(engine::Color32 color, std::uint8_t maskAlpha, std::uint8_t brushAlpha,
                                   engine::Color32 patternColor, bool canvasPattern,
                                   const MirraPaintStroke::OverlayTable& overlay) {
        if (maskAlpha == 0 || brushAlpha == 0) {
            return color;
        }
        const bool patternLimits = canvasPattern && patternColor.a < brushAlpha;
        return overlay.Lookup(patternColor, patternLimits ? patternColor.a : brushAlpha);
    }
    // What a painted colour leaves on the picture's pixel: all of it when erasing, else its colour
    // with the larger alpha.
    static engine::Color32 Laid(engine::Color32 pixel, engine::Color32 color, bool erase) {
        const std::uint8_t alpha = pixel.a > color.a ? pixel.a : color.a;
        return erase ? color : engine::Color32(color.r, color.g, color.b, alpha);
    }
};

} // namespace studio
