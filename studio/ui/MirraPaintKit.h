#pragma once
// MirraPaintKit: paints brush strokes on the processor into the kit's own copy of one texture
// property of a material. Strokes arrive as normalised texture coordinates; each step stamps the
// brush along the way into the pixel array and uploads the texture once. A painting scene creates
// and drives a kit; the kit owns its texture (destroyed by CleanTexture and ResetTexture) and never
// writes the source texture. Main thread only.

#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Color.h"
#include "runtime/engine/math/Color32.h"
#include "runtime/engine/math/Vector2.h"

#include <cstdint>
#include <functional>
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
class MirraMakeupMask;
class MirraMakeupPattern;

class MirraPaintKit {
public:
    // (current colour, paint-mask alpha, brush alpha, brush mix colour, pattern colour) -> new colour.
    using PaintPixelDelegate = std::function<engine::Color32(engine::Color32, std::uint8_t, std::uint8_t,
                                                             engine::Color32, engine::Color32)>;
    using Action = std::function<void()>;

    MirraPaintKit();
    // The object's renderer's own material instance; an empty property means "_MainTex".
    explicit MirraPaintKit(engine::GameObject* target, const std::string& property = {});
    explicit MirraPaintKit(engine::Material* material, const std::string& property = {});
    MirraPaintKit(engine::Material* material, const std::string& property, int width, int height,
                  engine::Color color);
    ~MirraPaintKit();
    MirraPaintKit(const MirraPaintKit&) = delete;
    MirraPaintKit& operator=(const MirraPaintKit&) = delete;

    bool Init(engine::Material* material, const std::string& property);
    void InitTexture();
    void InitTexture(int width, int height, engine::Color color);

    bool CanPaint() const;

    void Paint(engine::Vector2 coord);
    // saveFlag false copies the pixels into the texture without uploading.
    void Paint(engine::Vector2 coord, bool saveFlag);
    void PaintProcess(engine::Vector2 coord, const PaintPixelDelegate& pixelFunc, const Action& preAction,
                      const Action& postAction);
    // The stroke bookkeeping and actions of PaintProcess without stamping.
    void PaintProcessNew(engine::Vector2 coord, const PaintPixelDelegate& pixelFunc, const Action& preAction,
                         const Action& postAction);
    void PaintEnd();
    // One stamp whose lower corner is the position, in target pixels.
    void PaintTap(engine::Vector2 position, const PaintPixelDelegate& pixelFunc);
    void PaintPost();
    void PaintPostNotSave();

    engine::Color32 PaintPixel(engine::Color32 color, std::uint8_t maskAlpha, std::uint8_t brushAlpha,
                               engine::Color32 mixColor, engine::Color32 patternColor) const;
    engine::Color32 ErasePixel(engine::Color32 color, std::uint8_t maskAlpha, std::uint8_t brushAlpha,
                               engine::Color32 mixColor, engine::Color32 patternColor) const;
    void UpdateTargetPixel(std::size_t index, engine::Color32 color);

    void CleanTexture();
    void ResetTexture(engine::Material* material, engine::Texture2D* texture);

    engine::Texture2D* TargetTexture() const;
    const std::vector<engine::Color32>& TargetPixels() const { return mTargetPixels; }
    bool IsPainting() const { return mIsPainting; }

    engine::GameObject* Target() const;
    void set_Target(engine::GameObject* target);
    engine::Material* TargetMaterial() const;
    void set_TargetMaterial(engine::Material* material);

    std::shared_ptr<MirraMakeupBrush> CurrentBrush;
    std::shared_ptr<MirraMakeupPattern> CurrentPattern;
    std::shared_ptr<MirraMakeupMask> CurrentPaintMask;
    PaintPixelDelegate PaintPixelFunc;
    bool IsEraseMode = false;

    static constexpr const char* TypeName = "Mirrawood.MirraPaintKit";

private:
    PaintPixelDelegate OwnPaintPixel();
    PaintPixelDelegate OwnErasePixel();
    void SetupTexture(int width, int height);

    std::string mTargetMaterialProperty = "_MainTex";
    engine::Ref<engine::Texture2D> mTargetTexture;
    std::vector<engine::Color32> mTargetPixels;
    bool mIsPainting = false;
    engine::Vector2 mLastPaintPos;
    engine::Ref<engine::GameObject> mTarget;
    engine::Ref<engine::Material> mTargetMaterial;
};

} // namespace studio
