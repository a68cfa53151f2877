#include "studio/ui/MirraPaintKit.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/Material.h"
#include "runtime/engine/render/Renderer.h"
#include "runtime/engine/render/Texture2D.h"
#include "studio/core/util/MirraData.h"
#include "studio/ui/MirraMakeupBrush.h"
#include "studio/ui/MirraMakeupMask.h"
#include "studio/ui/MirraMakeupPattern.h"
#include "studio/ui/MirraPaintStroke.h"

#include <algorithm>

namespace studio {

using engine::Color32;

namespace {

void LogKitError(const char* what) { engine::Debug::LogError(std::string(MirraPaintKit::TypeName) + what); }

} // namespace

MirraPaintKit::MirraPaintKit() = default;

MirraPaintKit::MirraPaintKit(engine::GameObject* target, const std::string& property) {
    engine::Renderer* renderer = target != nullptr ? target->GetComponent<engine::Renderer>() : nullptr;
    if (renderer == nullptr || renderer->sharedMaterial() == nullptr) {
        LogKitError("->Constructor: target material not found in object !");
        return;
    }
    mTarget = target;
    if (Init(renderer->material(), property)) {
        InitTexture();
    }
}

MirraPaintKit::MirraPaintKit(engine::Material* material, const std::string& property) {
    if (Init(material, property)) {
        InitTexture();
    }
}

MirraPaintKit::MirraPaintKit(engine::Material* material, const std::string& property, int width, int height,
                             engine::Color color) {
    if (Init(material, property)) {
        InitTexture(width, height, color);
    }
}

MirraPaintKit::~MirraPaintKit() = default;

engine::GameObject* MirraPaintKit::Target() const { return mTarget.get(); }
void MirraPaintKit::set_Target(engine::GameObject* target) { mTarget = target; }
engine::Material* MirraPaintKit::TargetMaterial() const { return mTargetMaterial.get(); }
void MirraPaintKit::set_TargetMaterial(engine::Material* material) { mTargetMaterial = material; }
engine::Texture2D* MirraPaintKit::TargetTexture() const { return mTargetTexture.get(); }

bool MirraPaintKit::Init(engine::Material* material, const std::string& property) {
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
    PaintPixelFunc = OwnPaintPixel();
    return true;
}

void MirraPaintKit::InitTexture() {
    engine::Material* material = mTargetMaterial.get();
    auto* source = material != nullptr
                       ? dynamic_cast<engine::Texture2D*>(material->GetTexture(mTargetMaterialProperty))
                       : nullptr;
    if (source == nullptr) {
        LogKitError("->InitTarget: target texture not found !");
        return;
    }
    auto pixels = source->GetPixels32();
    if (pixels.size() != static_cast<std::size_t>(source->width()) * source->height()) {
        // Not readable on the processor (the texture logged why): nothing to paint on.
        LogKitError("->InitTarget: target texture not found !");
        return;
    }
    mTargetPixels = std::move(pixels);
    SetupTexture(source->width(), source->height());
}

void MirraPaintKit::InitTexture(int width, int height, engine::Color color) {
    if (width <= 0 || height <= 0) {
        LogKitError("->InitTarget: target texture not found !");
        return;
    }
    mTargetPixels = MirraData::CreateArray(width * height, Color32(color));
    SetupTexture(width, height);
}

void MirraPaintKit::SetupTexture(int width, int height) {
    engine::Texture2D* texture = engine::Texture2D::Create(width, height, engine::TextureFormat::ARGB32, false);
    texture->SetPixels32(mTargetPixels);
    texture->Apply();
    mTargetTexture = texture;
    if (engine::Material* material = mTargetMaterial.get()) {
        material->SetTexture(mTargetMaterialProperty, texture);
    }
}

bool MirraPaintKit::CanPaint() const {
    return mTargetTexture.get() != nullptr && CurrentBrush && CurrentPattern && CurrentPaintMask;
}

void MirraPaintKit::Paint(engine::Vector2 coord) { Paint(coord, true); }

void MirraPaintKit::Paint(engine::Vector2 coord, bool saveFlag) {
    const PaintPixelDelegate func = IsEraseMode ? OwnErasePixel() : PaintPixelFunc;
    if (saveFlag) {
        PaintProcess(coord, func, nullptr, [this] { PaintPost(); });
    } else {
        PaintProcess(coord, func, nullptr, [this] { PaintPostNotSave(); });
    }
}

void MirraPaintKit::PaintProcess(engine::Vector2 coord, const PaintPixelDelegate& pixelFunc,
                                 const Action& preAction, const Action& postAction) {
    if (!CanPaint()) {
        mIsPainting = false;
        return;
    }
    const engine::Texture2D* texture = mTargetTexture.get();
    const engine::Vector2 p(coord.x * static_cast<float>(texture->width()),
                            coord.y * static_cast<float>(texture->height()));
    if (!mIsPainting) {
        mIsPainting = true;
        mLastPaintPos = p;
    }
    if (preAction) {
        preAction();
    }
    MirraPaintStroke::Step(mLastPaintPos, p, texture->width(), texture->height(), *CurrentBrush,
                           [&](engine::Vector2 corner) { PaintTap(corner, pixelFunc); });
    if (postAction) {
        postAction();
    }
    mLastPaintPos = p;
}

void MirraPaintKit::PaintProcessNew(engine::Vector2 coord, const PaintPixelDelegate&, const Action& preAction,
                                    const Action& postAction) {
    if (!CanPaint()) {
        mIsPainting = false;
        return;
    }
    const engine::Texture2D* texture = mTargetTexture.get();
    const engine::Vector2 p(coord.x * static_cast<float>(texture->width()),
                            coord.y * static_cast<float>(texture->height()));
    if (!mIsPainting) {
        mIsPainting = true;
        mLastPaintPos = p;
    }
    if (preAction) {
        preAction();
    }
    if (postAction) {
        postAction();
    }
    mLastPaintPos = p;
}

void MirraPaintKit::PaintEnd() { mIsPainting = false; }

void MirraPaintKit::PaintTap(engine::Vector2 position, const PaintPixelDelegate& pixelFunc) {
    const engine::Texture2D* texture = mTargetTexture.get();
    if (texture == nullptr || !CurrentBrush || !CurrentPattern || !CurrentPaintMask || !pixelFunc) {
        return;
    }
    const Color32 mix = CurrentBrush->MixColor;
    MirraPaintStroke::Tap(position, texture->width(), texture->height(), *CurrentBrush, *CurrentPaintMask,
                          *CurrentPattern,
                          [&](std::size_t i, std::uint8_t maskAlpha, std::uint8_t brushAlpha, Color32 pattern) {
                              UpdateTargetPixel(i, pixelFunc(mTargetPixels[i], maskAlpha, brushAlpha, mix, pattern));
                          });
}

void MirraPaintKit::PaintPost() {
    if (engine::Texture2D* texture = mTargetTexture.get()) {
        texture->SetPixels32(mTargetPixels);
        texture->Apply();
    }
}

void MirraPaintKit::PaintPostNotSave() {
    if (engine::Texture2D* texture = mTargetTexture.get()) {
        texture->SetPixels32(mTargetPixels);
    }
}

Color32 MirraPaintKit::PaintPixel(Color32 color, std::uint8_t maskAlpha, std::uint8_t brushAlpha, Color32 mixColor,
                                  Color32 patternColor) const {
    if (maskAlpha == 0 || brushAlpha == 0) {
        return color;
    }
    std::uint8_t alpha = brushAlpha;
    if (CurrentPattern && CurrentPattern->PatternFillMode == MirraMakeupPattern::FillMode::CanvasArea) {
        alpha = std::min(alpha, patternColor.a);
    }
    return Color32(MirraPaintStroke::Overlay(patternColor.r, mixColor.r),
                   MirraPaintStroke::Overlay(patternColor.g, mixColor.g),
                   MirraPaintStroke::Overlay(patternColor.b, mixColor.b), alpha);
}

Color32 MirraPaintKit::ErasePixel(Color32 color, std::uint8_t maskAlpha, std::uint8_t brushAlpha, Color32,
                                  Color32) const {
    if (maskAlpha == 0 || brushAlpha == 0) {
        return color;
    }
    color.a = static_cast<std::uint8_t>(std::max(0, static_cast<int>(color.a) - brushAlpha));
    return color;
}

void MirraPaintKit::UpdateTargetPixel(std::size_t index, Color32 color) {
    if (index >= mTargetPixels.size()) {
        return;
    }
    Color32& pixel = mTargetPixels[index];
    if (IsEraseMode) {
        pixel = color;
        return;
    }
    pixel = Color32(color.r, color.g, color.b, std::max(pixel.a, color.a));
}

void MirraPaintKit::CleanTexture() {
    if (engine::Texture2D* texture = mTargetTexture.get()) {
        engine::Object::DestroyImmediate(texture);
    }
    mTargetTexture = nullptr;
}

void MirraPaintKit::ResetTexture(engine::Material* material, engine::Texture2D* texture) {
    CleanTexture();
    if (texture == nullptr) {
        LogKitError("->InitTarget: target texture not found !");
        return;
    }
    auto pixels = texture->GetPixels32();
    if (pixels.size() != static_cast<std::size_t>(texture->width()) * texture->height()) {
        LogKitError("->InitTarget: target texture not found !");
        return;
    }
    mTargetPixels = std::move(pixels);
    mTargetMaterial = material;
    SetupTexture(texture->width(), texture->height());
}

MirraPaintKit::PaintPixelDelegate MirraPaintKit::OwnPaintPixel() {
    return [this](Color32 c, std::uint8_t m, std::uint8_t b, Color32 mix, Color32 p) {
        return PaintPixel(c, m, b, mix, p);
    };
}

MirraPaintKit::PaintPixelDelegate MirraPaintKit::OwnErasePixel() {
    return [this](Color32 c, std::uint8_t m, std::uint8_t b, Color32 mix, Color32 p) {
        return ErasePixel(c, m, b, mix, p);
    };
}

} // namespace studio
