/*
 * Carries a stroke from texture coordinates to a pixel array and copies the changed part of that
 * array into the kit's texture. A paint call picks the pixel function, StrokeStep turns the point
 * into stamp corners for the derived kit's PaintTap, and the closing action ends in Upload. Stamps
 * and uploads share the pixel array, the range of changed indices and the last stroke point.
 * InitMaterial comes before SetupTexture, which puts the new texture under the property remembered
 * there.
 */
#include "studio/ui/MirraPaintKitBase.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/Material.h"
#include "runtime/engine/render/Renderer.h"
#include "runtime/engine/render/Texture2D.h"
#include "studio/ui/MirraMakeupBrush.h"
#include "studio/ui/MirraMakeupMask.h"
#include "studio/ui/MirraMakeupPattern.h"
#include "studio/ui/MirraPaintStroke.h"

#include <algorithm>
#include <span>

namespace studio {

using engine::Color32;

MirraPaintKitBase::MirraPaintKitBase(const char* typeName) : mTypeName(typeName) {}

MirraPaintKitBase::~MirraPaintKitBase() = default;

engine::GameObject* MirraPaintKitBase::Target() const { return mTarget.get(); }
void MirraPaintKitBase::set_Target(engine::GameObject* target) { mTarget = target; }
engine::Material* MirraPaintKitBase::TargetMaterial() const { return mTargetMaterial.get(); }
void MirraPaintKitBase::set_TargetMaterial(engine::Material* material) { mTargetMaterial = material; }
engine::Texture2D* MirraPaintKitBase::TargetTexture() const { return mTargetTexture.get(); }

void MirraPaintKitBase::LogKitError(const std::string& what) const {
    engine::Debug::LogError(std::string(mTypeName) + what);
}

// A null target takes the same logged path as an object without a renderer. The target is stored
// only on success, so a failed call keeps the earlier one.
engine::Renderer* MirraPaintKitBase::TargetRenderer(engine::GameObject* target) {
    engine::Renderer* renderer = target != nullptr ? target->GetComponent<engine::Renderer>() : nullptr;
    if (renderer == nullptr || renderer->sharedMaterial() == nullptr) {
        LogKitError("->Constructor: target material not found in object !");
        return nullptr;
    }
    mTarget = target;
    return renderer;
}

bool MirraPaintKitBase::InitMaterial(engine::Material* material, const std::string& property) {
    // Material and property are stored before the check, so they stay replaced even when the call
    // returns false; brush, pattern, mask and erase mode are then left as they were.
    mTargetMaterial = material;
    mTargetMaterialProperty = property.empty() ? "_MainTex" : property;
    if (material == nullptr || !material->HasProperty(mTargetMaterialProperty)) {
        LogKitError("->InitMaterial: target material or property not found !");
        return false;
    }
    IsEraseMode = false;
    CurrentBrush.reset();
    CurrentPattern.reset();
    CurrentPaintMask.reset();
    // Replaces any delegate a scene had set, so a custom pixel function has to be assigned after
    // this call.
    PaintPixelFunc = OwnPaintPixel();
    return true;
}

engine::Texture2D* MirraPaintKitBase::SourceTexture() const {
    engine::Material* material = mTargetMaterial.get();
    // A texture of another kind fails the cast and gives null, just like a missing material.
    return material != nullptr ? dynamic_cast<engine::Texture2D*>(material->GetTexture(mTargetMaterialProperty))
                               : nullptr;
}

// The pixel array must already hold width * height colours, because the upload below copies it at
// once.
void MirraPaintKitBase::SetupTexture(int width, int height) {
    engine::Texture2D* texture = engine::Texture2D::Create(width, height, engine::TextureFormat::ARGB32, false);
    mTargetTexture = texture;
    // The new texture holds nothing of the picture yet, so the rows tracked for an earlier texture
    // don't apply to it.
    PictureChangedAll();
    Upload(true);
    if (engine::Material* material = mTargetMaterial.get()) {
        material->SetTexture(mTargetMaterialProperty, texture);
    }
}

void MirraPaintKitBase::Paint(engine::Vector2 coord) { Paint(coord, true); }

void MirraPaintKitBase::Paint(engine::Vector2 coord, bool saveFlag) {
    // Erase mode wins over PaintPixelFunc, even when a scene has set its own delegate there.
    const PaintPixelDelegate func = IsEraseMode ? OwnErasePixel() : PaintPixelFunc;
    if (saveFlag) {
        PaintProcess(coord, func, nullptr, [this] { PaintPost(); });
    } else {
        PaintProcess(coord, func, nullptr, [this] { PaintPostNotSave(); });
    }
}

void MirraPaintKitBase::PaintProcess(engine::Vector2 coord, const PaintPixelDelegate& pixelFunc,
                                     const Action& preAction, const Action& postAction) {
    StrokeStep(coord, &pixelFunc, preAction, postAction);
}

void MirraPaintKitBase::PaintProcessNew(engine::Vector2 coord, const PaintPixelDelegate&, const Action& preAction,
                                        const Action& postAction) {
    // The null function skips the stamps, yet the last point still moves, so a following
    // PaintProcess carries on from this coordinate.
    StrokeStep(coord, nullptr, preAction, postAction);
}

void MirraPaintKitBase::StrokeStep(engine::Vector2 coord, const PaintPixelDelegate* pixelFunc,
                                   const Action& preAction, const Action& postAction) {
    // The texture and the brush are dereferenced below without a check, so a kit's CanPaint must
    // be false while either is missing.
    if (!CanPaint()) {
        // Ending the stroke here makes the next possible step start at its own point instead of
        // bridging from an old one.
        mIsPainting = false;
        return;
    }
    const engine::Texture2D* texture = mTargetTexture.get();
    const engine::Vector2 p(coord.x * static_cast<float>(texture->width()),
                            coord.y * static_cast<float>(texture->height()));
    // The first step has no distance to cover, so it lays a single stamp at its own point.
    if (!mIsPainting) {
        mIsPainting = true;
        mLastPaintPos = p;
    }
    if (preAction) {
        preAction();
    }
    if (pixelFunc != nullptr) {
        // With a spacing of 4 on both axes and a move of 10 pixels along x on a 512 wide texture,
        // ceil(2.5) gives 3 parts: two stamps between the points and one at p.
        MirraPaintStroke::Step(mLastPaintPos, p, texture->width(), texture->height(), *CurrentBrush,
                               [&](engine::Vector2 corner) { PaintTap(corner, *pixelFunc); });
    }
    if (postAction) {
        postAction();
    }
    mLastPaintPos = p;
}

// Without this call the next stroke would be joined to the last point whenever it starts less than
// a quarter of the texture away.
void MirraPaintKitBase::PaintEnd() { mIsPainting = false; }

void MirraPaintKitBase::PaintPost() { Upload(true); }

void MirraPaintKitBase::PaintPostNotSave() { Upload(false); }

void MirraPaintKitBase::Upload(bool apply) {
    // Settling comes first because it can still change pixels and widen the changed range read
    // below.
    SettlePixels();
    engine::Texture2D* texture = mTargetTexture.get();
    if (texture == nullptr) {
        return;
    }
    const int width = texture->width();
    const int height = texture->height();
    const bool fits = width > 0 && height > 0 &&
                      mTargetPixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const bool rowsOnly = fits && !mChangedAll && texture->applyCount() == mUploadedApplyCount;
    if (rowsOnly) {
        // No change is still a (zero-row) block, so that an unreadable texture says so as before.
        std::size_t firstRow = 0;
        std::size_t rows = 0;
        // At width 100, changed indices 250 to 730 give rows 2 to 7: six rows, copied from index
        // 200 on, 600 pixels long.
        if (mChangedFirst <= mChangedLast) {
            firstRow = mChangedFirst / static_cast<std::size_t>(width);
            const std::size_t lastRow =
                std::min(mChangedLast / static_cast<std::size_t>(width), static_cast<std::size_t>(height) - 1);
            if (firstRow <= lastRow) {
                rows = lastRow + 1 - firstRow;
            } else {
                // A range wholly below the picture becomes an empty block at row 0, which keeps
                // the subspan inside the array.
                firstRow = 0;
            }
        }
        const std::span<const engine::Color32> picture(mTargetPixels);
        texture->SetPixels32(0, static_cast<int>(firstRow), width, static_cast<int>(rows),
                             picture.subspan(firstRow * static_cast<std::size_t>(width),
                                             rows * static_cast<std::size_t>(width)));
    } else {
        texture->SetPixels32(mTargetPixels);
    }
    if (apply) {
        texture->Apply();
    }
    // A texture that did not take the picture takes all of it next time.
    mChangedAll = !texture->isReadable();
    // First above last means nothing changed, and the first reported index then replaces both
    // ends.
    mChangedFirst = kNoneChanged;
    mChangedLast = 0;
    // Read after Apply, so the kit's own upload isn't taken for another writer's next time.
    mUploadedApplyCount = texture->applyCount();
}

Color32 MirraPaintKitBase::ErasePixel(Color32 color, std::uint8_t maskAlpha, std::uint8_t brushAlpha, Color32,
                                      Color32) const {
    // Alpha 200 under brush alpha 50 becomes 150, and under 220 it becomes 0; red, green and blue
    // stay.
    return Erased(color, maskAlpha, brushAlpha);
}

void MirraPaintKitBase::CleanTexture() {
    if (engine::Texture2D* texture = mTargetTexture.get()) {
        engine::Object::DestroyImmediate(texture);
    }
    // Only the texture goes; the pixel array keeps its colours.
    mTargetTexture = nullptr;
    PictureChangedAll();
}

MirraPaintKitBase::PaintPixelDelegate MirraPaintKitBase::OwnPaintPixel() {
    // The delegate holds a bare pointer to this kit, so it must not be called after the kit is
    // gone.
    return OwnPixel{this, false};
}

MirraPaintKitBase::PaintPixelDelegate MirraPaintKitBase::OwnErasePixel() {
    return OwnPixel{this, true};
}

const MirraPaintKitBase::OwnPixel* MirraPaintKitBase::OwnPixelOf(const PaintPixelDelegate& pixelFunc) const {
    const OwnPixel* own = pixelFunc.target<OwnPixel>();
    // Another kit's own function has the same type, so the pointer comparison is needed to keep
    // its settings out of this kit's stamps.
    return own != nullptr && own->kit == this ? own : nullptr;
}

} // namespace studio
