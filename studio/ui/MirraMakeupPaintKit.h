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

class MirraMakeupPaintKit : public MirraPaintKitBase {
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

    void SetMixMode(MCPaintMode mode) { m_MixMode = mode; }
    MCPaintMode MixMode() const { return m_MixMode; }
    // Creates the layer on first use (sorted in by id) and makes it current.
    void SetCurrentCanvasLayer(int layerId);
    const std::shared_ptr<MirraMakeupCanvasLayer>& CurrentCanvasLayer() const { return mCurrentCanvasLayer; }
    void set_CurrentCanvasLayer(std::shared_ptr<MirraMakeupCanvasLayer> layer);
    // The layers in ascending id order.
    const std::vector<std::shared_ptr<MirraMakeupCanvasLayer>>& SortedCanvasLayers() const {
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
    // Slot for a composite contribution; T is the running alpha.
    static bool TakeShare(engine::Color32 pixel, engine::Color32& slot, int& total);

    std::vector<engine::Color32> mTargetOriginPixels;
    std::map<int, std::shared_ptr<MirraMakeupCanvasLayer>> mCanvasLayers;
    std::vector<std::shared_ptr<MirraMakeupCanvasLayer>> mSortedCanvasLayers;
    std::vector<engine::Color32> mPixelColorBuffers;
    MCPaintMode m_MixMode = MCPaintMode::MixOrigin;
    std::shared_ptr<MirraMakeupCanvasLayer> mCurrentCanvasLayer;
};

} // namespace studio
