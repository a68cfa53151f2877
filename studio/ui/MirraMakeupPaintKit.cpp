#include "studio/ui/MirraMakeupPaintKit.h"

#include "runtime/engine/render/Renderer.h"
#include "runtime/engine/render/Texture2D.h"
#include "studio/core/util/MirraData.h"
#include "studio/ui/MirraMakeupBrush.h"
#include "studio/ui/MirraMakeupCanvasLayer.h"
#include "studio/ui/MirraMakeupMask.h"
#include "studio/ui/MirraMakeupPattern.h"
#include "studio/ui/MirraPaintStroke.h"

#include <algorithm>

namespace studio {

using engine::Color32;

MirraMakeupPaintKit::MirraMakeupPaintKit() : MirraPaintKitBase(TypeName) {
    mPixelColorBuffers.assign(1, Color32(0, 0, 0, 0));
}

MirraMakeupPaintKit::MirraMakeupPaintKit(engine::GameObject* target, const std::string& property)
    : MirraMakeupPaintKit() {
    if (engine::Renderer* renderer = TargetRenderer(target)) {
        if (Init(renderer->material(), property)) {
            InitTexture();
        }
    }
}

MirraMakeupPaintKit::MirraMakeupPaintKit(engine::Material* material, const std::string& property)
    : MirraMakeupPaintKit() {
    if (Init(material, property)) {
        InitTexture();
    }
}

MirraMakeupPaintKit::MirraMakeupPaintKit(engine::Material* material, const std::string& property, int width,
                                         int height, engine::Color color)
    : MirraMakeupPaintKit() {
    if (Init(material, property)) {
        InitTexture(width, height, color);
    }
}

MirraMakeupPaintKit::~MirraMakeupPaintKit() = default;

bool MirraMakeupPaintKit::Init(engine::Material* material, const std::string& property) {
    if (!InitMaterial(material, property)) {
        return false;
    }
    mCanvasLayers.clear();
    mSortedCanvasLayers.clear();
    mPixelColorBuffers.assign(1, Color32(0, 0, 0, 0));
    mCurrentCanvasLayer.reset();
    return true;
}

void MirraMakeupPaintKit::InitTexture() {
    engine::Texture2D* source = SourceTexture();
    auto pixels = source != nullptr ? source->GetPixels32() : std::vector<Color32>{};
    if (source == nullptr || pixels.size() != static_cast<std::size_t>(source->width()) * source->height()) {
        LogKitError("->InitTarget: target texture not found ! = " + mTargetMaterialProperty);
        return;
    }
    mTargetPixels = std::move(pixels);
    SetupTexture(source->width(), source->height());
    mTargetPixels = mTargetTexture.get()->GetPixels32();
    mTargetOriginPixels = mTargetPixels;
}

void MirraMakeupPaintKit::InitTexture(int width, int height, engine::Color color) {
    if (width <= 0 || height <= 0) {
        LogKitError("->InitTarget: target texture not found ! = " + mTargetMaterialProperty);
        return;
    }
    mTargetPixels = MirraData::CreateArray(width * height, Color32(color));
    mTargetOriginPixels = mTargetPixels;
    SetupTexture(width, height);
}

void MirraMakeupPaintKit::SetCurrentCanvasLayer(int layerId) {
    auto found = mCanvasLayers.find(layerId);
    if (found != mCanvasLayers.end()) {
        mCurrentCanvasLayer = found->second;
        return;
    }
    auto layer = std::make_shared<MirraMakeupCanvasLayer>(layerId, static_cast<int>(mTargetOriginPixels.size()));
    mCurrentCanvasLayer = layer;
    mCanvasLayers.emplace(layerId, layer);
    mSortedCanvasLayers.push_back(layer);
    std::stable_sort(mSortedCanvasLayers.begin(), mSortedCanvasLayers.end(),
                     [](const auto& a, const auto& b) { return a->CompareTo(b.get()) < 0; });
    mPixelColorBuffers.push_back(Color32(0, 0, 0, 0));
}

void MirraMakeupPaintKit::set_CurrentCanvasLayer(std::shared_ptr<MirraMakeupCanvasLayer> layer) {
    mCurrentCanvasLayer = std::move(layer);
}

bool MirraMakeupPaintKit::CanPaint() const {
    return mTargetTexture.get() != nullptr && CurrentBrush && CurrentPattern && CurrentPaintMask &&
           mCurrentCanvasLayer;
}

void MirraMakeupPaintKit::PaintTap(engine::Vector2 position, const PaintPixelDelegate& pixelFunc) {
    const engine::Texture2D* texture = mTargetTexture.get();
    if (texture == nullptr || !CurrentBrush || !CurrentPattern || !CurrentPaintMask || !mCurrentCanvasLayer ||
        !pixelFunc) {
        return;
    }
    auto& layerPixels = mCurrentCanvasLayer->LayerPixels;
    const Color32 mix = CurrentBrush->MixColor;
    MirraPaintStroke::Tap(position, texture->width(), texture->height(), *CurrentBrush, *CurrentPaintMask,
                          *CurrentPattern,
                          [&](std::size_t i, std::uint8_t maskAlpha, std::uint8_t brushAlpha, Color32 pattern) {
                              if (i >= layerPixels.size()) {
                                  return;
                              }
                              layerPixels[i] = pixelFunc(layerPixels[i], maskAlpha, brushAlpha, mix, pattern);
                              UpdateTargetPixel(i, false);
                          });
}

Color32 MirraMakeupPaintKit::PaintPixel(Color32 layerColor, std::uint8_t maskAlpha, std::uint8_t brushAlpha,
                                        Color32 mixColor, Color32 patternColor) const {
    if (maskAlpha == 0 || brushAlpha == 0) {
        return layerColor;
    }
    const int sum = layerColor.a + brushAlpha;
    const bool canvas =
        CurrentPattern && CurrentPattern->PatternFillMode == MirraMakeupPattern::FillMode::CanvasArea;
    const int alpha = std::min(sum, canvas ? static_cast<int>(patternColor.a) : 255);
    return Color32(MirraPaintStroke::Overlay(patternColor.r, mixColor.r),
                   MirraPaintStroke::Overlay(patternColor.g, mixColor.g),
                   MirraPaintStroke::Overlay(patternColor.b, mixColor.b), static_cast<std::uint8_t>(alpha));
}

bool MirraMakeupPaintKit::TakeShare(Color32 pixel, Color32& slot, int& total) {
    if (total + pixel.a < 255) {
        slot = Color32(pixel.r, pixel.g, pixel.b, pixel.a);
        total += pixel.a;
        return false;
    }
    slot = Color32(pixel.r, pixel.g, pixel.b, static_cast<std::uint8_t>(255 - total));
    total = 255;
    return true;
}

void MirraMakeupPaintKit::UpdateTargetPixel(std::size_t index, bool reset) {
    if (index >= mTargetPixels.size() || index >= mTargetOriginPixels.size()) {
        return;
    }
    const bool withOrigin = m_MixMode == MCPaintMode::MixOrigin || reset;
    const std::size_t layerCount = mSortedCanvasLayers.size();
    int total = 0;
    std::size_t lowestSlot = layerCount + 1; // slots lowestSlot..layerCount were filled now
    for (std::size_t s = layerCount; s >= 1; --s) {
        const auto& pixels = mSortedCanvasLayers[s - 1]->LayerPixels;
        const Color32 pixel = index < pixels.size() ? pixels[index] : Color32(0, 0, 0, 0);
        lowestSlot = s;
        if (TakeShare(pixel, mPixelColorBuffers[s], total)) {
            break;
        }
    }
    const Color32 origin = mTargetOriginPixels[index];
    bool originFilled = false;
    if (total <= 254 && withOrigin) {
        TakeShare(origin, mPixelColorBuffers[0], total);
        originFilled = true;
    }
    if (total == 0) {
        // Nothing covers the pixel: the origin when it takes part, else transparent (never a stale
        // scratch slot of some other pixel).
        mTargetPixels[index] = withOrigin ? origin : Color32(0, 0, 0, 0);
        return;
    }
    long sumR = 0;
    long sumG = 0;
    long sumB = 0;
    auto add = [&](Color32 slot) {
        const long weight = static_cast<long>(slot.a) * 255;
        sumR += slot.r * weight / total;
        sumG += slot.g * weight / total;
        sumB += slot.b * weight / total;
    };
    for (std::size_t s = lowestSlot; s <= layerCount; ++s) {
        add(mPixelColorBuffers[s]);
    }
    if (originFilled) {
        add(mPixelColorBuffers[0]);
    }
    auto channel = [](long sum) { return static_cast<std::uint8_t>(sum > 65025 ? 255 : sum / 255); };
    const int alpha = withOrigin ? std::max(total, static_cast<int>(origin.a)) : total;
    mTargetPixels[index] = Color32(channel(sumR), channel(sumG), channel(sumB), static_cast<std::uint8_t>(alpha));
}

void MirraMakeupPaintKit::ResetCurrentLayer() {
    if (!mCurrentCanvasLayer) {
        return;
    }
    mCurrentCanvasLayer->Reset();
    for (std::size_t i = 0; i < mTargetPixels.size(); ++i) {
        UpdateTargetPixel(i, true);
    }
    PaintPost();
}

void MirraMakeupPaintKit::Reset() {
    for (auto it = mSortedCanvasLayers.rbegin(); it != mSortedCanvasLayers.rend(); ++it) {
        (*it)->Reset();
    }
    mTargetPixels = mTargetOriginPixels;
    PaintPost();
}

void MirraMakeupPaintKit::ApplyToTarget() {
    mTargetOriginPixels = mTargetPixels;
    Reset();
}

void MirraMakeupPaintKit::ResetByTexture(engine::Texture2D* originTexture) {
    auto pixels = originTexture != nullptr ? originTexture->GetPixels32() : std::vector<Color32>{};
    const bool sizeFits = originTexture != nullptr &&
                          pixels.size() == static_cast<std::size_t>(originTexture->width()) *
                                               originTexture->height() &&
                          (mTargetOriginPixels.empty() || pixels.size() == mTargetOriginPixels.size());
    if (!sizeFits) {
        LogKitError("->ResetByTexture: origin texture missing, unreadable or not of the layers' size !");
        return;
    }
    CleanTexture();
    mTargetPixels = std::move(pixels);
    mTargetOriginPixels = mTargetPixels;
    SetupTexture(originTexture->width(), originTexture->height());
    for (auto& layer : mSortedCanvasLayers) {
        layer->Reset();
    }
}

} // namespace studio
