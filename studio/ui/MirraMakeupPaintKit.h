#pragma once
// MirraMakeupPaintKit: paints like MirraPaintKit (same brush, mask, pattern, strokes and stamps),
// but into numbered canvas layers; every painted pixel is recomposited from the top layer down
// over the origin picture into the texture the material shows. Layers can be cleared one by one or
// all at once, and the composite can be baked into the origin picture. A makeup scene creates and
// drives a kit; the kit owns its texture and its layers. Main thread only. The shared painting
// lives in MirraPaintKitBase; here the paint delegates get the current layer's colour.

#include "runtime/engine/math/Color.h"
#include "studio/ui/MirraPaintKitBase.h"

#include <map>

namespace studio {

class MirraMakeupCanvasLayer;

enum class MCPaintMode {
    MixOrigin = 0,    // the origin picture lies under the layers
    NonMixOrigin = 1, // only the layers make up painted pixels (except during a layer reset)
};

class MirraMakeupPaintKit final : public MirraPaintKitBase {
public:
    MirraMakeupPaintKit();
    explicit MirraMakeupPaintKit(engine::GameObject* target, const std::string& property = {});
    explicit MirraMakeupPaintKit(engine::Material* material, const std::string& property = {});
    MirraMakeupPaintKit(engine::Material* material, const std::string& property, int width, int height,
                        engine::Color color);
    ~MirraMakeupPaintKit() override;

    bool Init(engine::Material* material, const std::string& property);
    void InitTexture();
    void InitTexture(int width, int height, engine::Color color);

    void SetMixMode(MCPaintMode mode) {
        SettlePixels();
        m_MixMode = mode;
    }
    MCPaintMode MixMode() const { return m_MixMode; }
    // Creates the layer on first use (sorted in by id) and makes it current.
    void SetCurrentCanvasLayer(int layerId);
    // Layers read here may be changed by the caller: stamps so far are composited first.
    const std::shared_ptr<MirraMakeupCanvasLayer>& CurrentCanvasLayer() const {
        SettlePixels();
        return mCurrentCanvasLayer;
    }
    void set_CurrentCanvasLayer(std::shared_ptr<MirraMakeupCanvasLayer> layer);
    // The layers in ascending id order.
    const std::vector<std::shared_ptr<MirraMakeupCanvasLayer>>& SortedCanvasLayers() const {
        SettlePixels();
        return mSortedCanvasLayers;
    }

    bool CanPaint() const override;

    void PaintTap(engine::Vector2 position, const PaintPixelDelegate& pixelFunc) override;

    engine::Color32 PaintPixel(engine::Color32 layerColor, std::uint8_t maskAlpha, std::uint8_t brushAlpha,
                               engine::Color32 mixColor, engine::Color32 patternColor) const override;
    // Recomposites pixel i; `reset` makes the origin picture take part in either mode.
    void UpdateTargetPixel(std::size_t index, bool reset = false);

    void ResetCurrentLayer();
    void Reset();
    void ApplyToTarget();
    // Starts over from another origin picture of the layers' size; a missing texture or one of
    // another size is refused (logged) and the kit stays as it was.
    void ResetByTexture(engine::Texture2D* originTexture);

    const std::vector<engine::Color32>& TargetOriginPixels() const { return mTargetOriginPixels; }

    static constexpr const char* TypeName = "Mirrawood.MirraMakeupPaintKit";

private:
    // One layer's pixels as the composite reads them.
    struct LayerSpan {
        const engine::Color32* pixels;
        std::size_t count;
    };
    template <class PixelFn> void Stamp(engine::Vector2 position, const PixelFn& pixelFunc);
    // PaintPixel with the pattern's fill mode and the overlay of the mix colour looked up: the
    // layer's alpha and the brush's added, at most the pattern's on a canvas-wide pattern.
    static engine::Color32 Painted(engine::Color32 layerColor, std::uint8_t maskAlpha, std::uint8_t brushAlpha,
                                   engine::Color32 patternColor, bool canvasPattern,
                                   const MirraPaintStroke::OverlayTable& overlay) {
        if (maskAlpha == 0 || brushAlpha == 0) {
            return layerColor;
        }
        const int sum = layerColor.a + brushAlpha;
        const int limit = canvasPattern ? patternColor.a : 255;
        return overlay.Lookup(patternColor, static_cast<std::uint8_t>(sum < limit ? sum : limit));
    }
    // The layers from the top down.
    std::vector<LayerSpan> LayersFromTheTop() const;
    // Pixel i from the layers over the origin; `withOrigin` lets the origin take part.
    engine::Color32 Composite(const std::vector<LayerSpan>& layers, std::size_t index, bool withOrigin) const {
        return CompositeOf<false>(layers, index, withOrigin);
    }
    // Covered: every layer is known to hold pixel index.
    template <bool Covered>
    engine::Color32 CompositeOf(const std::vector<LayerSpan>& layers, std::size_t index, bool withOrigin) const;
    // A stamp marks its pixels (mStamped) and the picture is composited once for all stamps on the next read
    // (SettlePixels): the same pixels as compositing at every stamp, since only stamps change a
    // marked pixel's layers before then and everything else that could settles first.
    void SettlePixels() const override;
    // Forgets the marks where the picture is about to be replaced as a whole.
    void DropStamped();

    std::vector<engine::Color32> mTargetOriginPixels;
    std::map<int, std::shared_ptr<MirraMakeupCanvasLayer>> mCanvasLayers;
    std::vector<std::shared_ptr<MirraMakeupCanvasLayer>> mSortedCanvasLayers;
    static constexpr std::size_t kNoneStamped = static_cast<std::size_t>(-1);
    mutable std::vector<std::uint8_t> mStamped;
    // The marked pixels lie between these; nothing is marked while first > last.
    mutable std::size_t mStampedFirst = kNoneStamped;
    mutable std::size_t mStampedLast = 0;
    MCPaintMode m_MixMode = MCPaintMode::MixOrigin;
    std::shared_ptr<MirraMakeupCanvasLayer> mCurrentCanvasLayer;
};

} // namespace studio
