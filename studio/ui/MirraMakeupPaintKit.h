#pragma once
// MirraMakeupPaintKit: paints like MirraPaintKit (same brush, mask, pattern, strokes and stamps),
// but into numbered canvas layers; every painted pixel is recomposited from the top layer down
// over the origin picture into the texture the material shows. Layers can be cleared one by one or
// all at once, and the composite can be baked into the origin picture. A makeup scene creates and
// drives a kit; the kit owns its texture and its layers. Main thread only.

#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Color.h"
#include "runtime/engine/math/Color32.h"
#include "runtime/engine/math/Vector2.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Material;
class Texture2D;
} // namespace engine

namespace studio {

class MirraMakeupBrush;
class MirraMakeupCanvasLayer;
class MirraMakeupMask;
class MirraMakeupPattern;

enum class MCPaintMode {
    MixOrigin = 0,    // the origin picture lies under the layers
    NonMixOrigin = 1, // only the layers make up painted pixels (except during a layer reset)
};

class MirraMakeupPaintKit {
public:
    // (layer colour, paint-mask alpha, brush alpha, brush mix colour, pattern colour) -> new colour.
    using PaintPixelDelegate = std::function<engine::Color32(engine::Color32, std::uint8_t, std::uint8_t,
                                                             engine::Color32, engine::Color32)>;
    using Action = std::function<void()>;

    MirraMakeupPaintKit();
    explicit MirraMakeupPaintKit(engine::GameObject* target, const std::string& property = {});
    explicit MirraMakeupPaintKit(engine::Material* material, const std::string& property = {});
    MirraMakeupPaintKit(engine::Material* material, const std::string& property, int width, int height,
                        engine::Color color);
    ~MirraMakeupPaintKit();
    MirraMakeupPaintKit(const MirraMakeupPaintKit&) = delete;
    MirraMakeupPaintKit& operator=(const MirraMakeupPaintKit&) = delete;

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

    bool CanPaint() const;

    void Paint(engine::Vector2 coord);
    void Paint(engine::Vector2 coord, bool saveFlag);
    void PaintProcess(engine::Vector2 coord, const PaintPixelDelegate& pixelFunc, const Action& preAction,
                      const Action& postAction);
    void PaintProcessNew(engine::Vector2 coord, const PaintPixelDelegate& pixelFunc, const Action& preAction,
                         const Action& postAction);
    void PaintEnd();
    void PaintTap(engine::Vector2 position, const PaintPixelDelegate& pixelFunc);
    void PaintPost();
    void PaintPostNotSave();

    engine::Color32 PaintPixel(engine::Color32 layerColor, std::uint8_t maskAlpha, std::uint8_t brushAlpha,
                               engine::Color32 mixColor, engine::Color32 patternColor) const;
    engine::Color32 ErasePixel(engine::Color32 layerColor, std::uint8_t maskAlpha, std::uint8_t brushAlpha,
                               engine::Color32 mixColor, engine::Color32 patternColor) const;
    // Recomposites pixel i; `reset` makes the origin picture take part in either mode.
    void UpdateTargetPixel(std::size_t index, bool reset = false);

    void ResetCurrentLayer();
    void Reset();
    void ApplyToTarget();
    void CleanTexture();
    // Starts over from another origin picture of the layers' size; a missing texture or one of
    // another size is refused (logged) and the kit stays as it was.
    void ResetByTexture(engine::Texture2D* originTexture);

    engine::Texture2D* TargetTexture() const;
    const std::vector<engine::Color32>& TargetPixels() const { return mTargetPixels; }
    const std::vector<engine::Color32>& TargetOriginPixels() const { return mTargetOriginPixels; }

    engine::GameObject* Target() const;
    void set_Target(engine::GameObject* target);
    engine::Material* TargetMaterial() const;
    void set_TargetMaterial(engine::Material* material);

    std::shared_ptr<MirraMakeupBrush> CurrentBrush;
    std::shared_ptr<MirraMakeupPattern> CurrentPattern;
    std::shared_ptr<MirraMakeupMask> CurrentPaintMask;
    bool IsEraseMode = false;
    PaintPixelDelegate PaintPixelFunc;

    static constexpr const char* TypeName = "Mirrawood.MirraMakeupPaintKit";

private:
    PaintPixelDelegate OwnPaintPixel();
    PaintPixelDelegate OwnErasePixel();
    void SetupTexture(int width, int height);
    // Slot for a composite contribution; T is the running alpha.
    static bool TakeShare(engine::Color32 pixel, engine::Color32& slot, int& total);

    std::string mTargetMaterialProperty = "_MainTex";
    engine::Ref<engine::Texture2D> mTargetTexture;
    std::vector<engine::Color32> mTargetOriginPixels;
    std::vector<engine::Color32> mTargetPixels;
    std::map<int, std::shared_ptr<MirraMakeupCanvasLayer>> mCanvasLayers;
    std::vector<std::shared_ptr<MirraMakeupCanvasLayer>> mSortedCanvasLayers;
    std::vector<engine::Color32> mPixelColorBuffers;
    bool mIsPainting = false;
    engine::Vector2 mLastPaintPos;
    MCPaintMode m_MixMode = MCPaintMode::MixOrigin;
    engine::Ref<engine::GameObject> mTarget;
    engine::Ref<engine::Material> mTargetMaterial;
    std::shared_ptr<MirraMakeupCanvasLayer> mCurrentCanvasLayer;
};

} // namespace studio
