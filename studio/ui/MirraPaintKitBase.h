#pragma once
// MirraPaintKitBase: what the texture painters (MirraPaintKit, MirraMakeupPaintKit) share: the
// kit's own copy of one texture property of a material, the brush, paint mask and pattern, and the
// stroke steps that stamp the brush between the points of a stroke (MirraPaintStroke) and upload
// the texture. A kit says when it can paint, what one stamp writes and how a pixel is painted.
// Only the kits derive from it; a kit owns its texture. Main thread only.

#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Color32.h"
#include "runtime/engine/math/Vector2.h"
#include "studio/ui/MirraPaintStroke.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Material;
class Renderer;
class Texture2D;
} // namespace engine

namespace studio {

class MirraMakeupBrush;
class MirraMakeupMask;
class MirraMakeupPattern;

class MirraPaintKitBase {
public:
    // (current colour, paint-mask alpha, brush alpha, brush mix colour, pattern colour) -> new colour.
    using PaintPixelDelegate = std::function<engine::Color32(engine::Color32, std::uint8_t, std::uint8_t,
                                                             engine::Color32, engine::Color32)>;
    using Action = std::function<void()>;

    virtual ~MirraPaintKitBase();
    MirraPaintKitBase(const MirraPaintKitBase&) = delete;
    MirraPaintKitBase& operator=(const MirraPaintKitBase&) = delete;

    virtual bool CanPaint() const = 0;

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
    virtual void PaintTap(engine::Vector2 position, const PaintPixelDelegate& pixelFunc) = 0;
    void PaintPost();
    void PaintPostNotSave();

    virtual engine::Color32 PaintPixel(engine::Color32 color, std::uint8_t maskAlpha, std::uint8_t brushAlpha,
                                       engine::Color32 mixColor, engine::Color32 patternColor) const = 0;
    engine::Color32 ErasePixel(engine::Color32 color, std::uint8_t maskAlpha, std::uint8_t brushAlpha,
                               engine::Color32 mixColor, engine::Color32 patternColor) const;

    void CleanTexture();

    engine::Texture2D* TargetTexture() const;
    const std::vector<engine::Color32>& TargetPixels() const {
        SettlePixels();
        return mTargetPixels;
    }

    engine::GameObject* Target() const;
    void set_Target(engine::GameObject* target);
    engine::Material* TargetMaterial() const;
    void set_TargetMaterial(engine::Material* material);

    std::shared_ptr<MirraMakeupBrush> CurrentBrush;
    std::shared_ptr<MirraMakeupPattern> CurrentPattern;
    std::shared_ptr<MirraMakeupMask> CurrentPaintMask;
    PaintPixelDelegate PaintPixelFunc;
    bool IsEraseMode = false;

protected:
    // typeName starts the kit's error log lines.
    explicit MirraPaintKitBase(const char* typeName);

    // The renderer whose own material a kit built on an object paints (and the object becomes the
    // target); null, logged, when the object has no renderer with a material.
    engine::Renderer* TargetRenderer(engine::GameObject* target);
    // Takes the material and property (empty: "_MainTex") and drops brush, pattern, mask and erase
    // mode; false, logged, when the material lacks the property.
    bool InitMaterial(engine::Material* material, const std::string& property);
    // The material's texture under the property, or null.
    engine::Texture2D* SourceTexture() const;
    // Makes the kit's texture of that size from the pixels and puts it on the material.
    void SetupTexture(int width, int height);
    void LogKitError(const std::string& what) const;

    // The kit's own pixel functions as a delegate holds them, so that a stamp can tell them from a
    // scene's delegate and call them without the delegate for every pixel.
    struct OwnPixel {
        const MirraPaintKitBase* kit = nullptr;
        bool erase = false;
        engine::Color32 operator()(engine::Color32 color, std::uint8_t maskAlpha, std::uint8_t brushAlpha,
                                   engine::Color32 mixColor, engine::Color32 patternColor) const {
            return erase ? kit->ErasePixel(color, maskAlpha, brushAlpha, mixColor, patternColor)
                         : kit->PaintPixel(color, maskAlpha, brushAlpha, mixColor, patternColor);
        }
    };
    // ErasePixel's colour, for a stamp's own loop: the brush alpha taken off the colour's alpha.
    static engine::Color32 Erased(engine::Color32 color, std::uint8_t maskAlpha, std::uint8_t brushAlpha) {
        if (maskAlpha != 0 && brushAlpha != 0) {
            color.a = static_cast<std::uint8_t>(color.a > brushAlpha ? color.a - brushAlpha : 0);
        }
        return color;
    }
    PaintPixelDelegate OwnPaintPixel();
    PaintPixelDelegate OwnErasePixel();
    // This kit's own function the delegate holds, or null for any other delegate.
    const OwnPixel* OwnPixelOf(const PaintPixelDelegate& pixelFunc) const;

    // Brings the picture up to date with stamps a kit composites later; called before the picture
    // is read or uploaded.
    virtual void SettlePixels() const {}
    // The picture's pixels firstIndex..lastIndex changed: the next upload takes their rows. An
    // upload takes the whole picture after PictureChangedAll, and when another writer applied the
    // texture since the kit's last upload.
    void PictureChanged(std::size_t firstIndex, std::size_t lastIndex) const {
        mChangedFirst = firstIndex < mChangedFirst ? firstIndex : mChangedFirst;
        mChangedLast = lastIndex > mChangedLast ? lastIndex : mChangedLast;
    }
    void PictureChangedAll() { mChangedAll = true; }

    std::string mTargetMaterialProperty = "_MainTex";
    engine::Ref<engine::Texture2D> mTargetTexture;
    // Mutable: settling deferred stamps on a read is not a change the reader sees.
    mutable std::vector<engine::Color32> mTargetPixels;
    // The kits' PaintPixel blends through it; a cache, so the pixel functions stay const.
    mutable MirraPaintStroke::OverlayTable mOverlayTable;
    bool mIsPainting = false;

private:
    // One stroke step towards coord; stamps with pixelFunc unless it is null.
    void StrokeStep(engine::Vector2 coord, const PaintPixelDelegate* pixelFunc, const Action& preAction,
                    const Action& postAction);

    // Copies the changed rows of the picture (all of it when it is not known which) into the texture.
    void Upload(bool apply);

    const char* mTypeName;
    static constexpr std::size_t kNoneChanged = static_cast<std::size_t>(-1);
    // What changed in the picture since the texture took it; nothing while first > last.
    mutable std::size_t mChangedFirst = kNoneChanged;
    mutable std::size_t mChangedLast = 0;
    bool mChangedAll = true;
    // The texture's upload count when the kit last uploaded it.
    int mUploadedApplyCount = -1;
    engine::Vector2 mLastPaintPos;
    engine::Ref<engine::GameObject> mTarget;
    engine::Ref<engine::Material> mTargetMaterial;
};

} // namespace studio
