/*
 * Paints brush stamps into numbered colour layers and composites those layers over an origin
 * picture. PaintTap changes the current layer at once but merely marks the touched picture pixels;
 * SettlePixels composites the marked ones later. Code that replaces or recomposites the whole
 * picture drops the marks, while code that needs the picture up to date settles them first. Init
 * comes first, then InitTexture, then the choice of a canvas layer, because a new layer takes its
 * size from the origin pixels.
 */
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
#include <array>
#include <type_traits>

namespace studio {

using engine::Color32;

namespace {

// floor(n / d) for n < 2^24 and 1 <= d <= 255 as a multiply and a shift: with m = ceil(2^32 / d),
// m * d - 2^32 < d <= 2^(32 - 24), which keeps every such quotient exact.
constexpr std::array<std::uint64_t, 256> MakeupReciprocals() {
    std::array<std::uint64_t, 256> out{};
    for (std::uint64_t d = 1; d < 256; ++d) {
        // Adding d - 1 rounds the quotient up, which exact multiples need: for d = 3 the entry is
        // 1431655766, and 3 times it shifted right by 32 is 1. Rounded down, the same product
        // would stay just below 2^32 and give 0.
        out[d] = ((std::uint64_t{1} << 32) + d - 1) / d;
    }
    return out;
}
constexpr std::array<std::uint64_t, 256> kMakeupReciprocals = MakeupReciprocals();

} // namespace

MirraMakeupPaintKit::MirraMakeupPaintKit() : MirraPaintKitBase(TypeName) {}

// A missing renderer or a failed Init raises no exception; the kit then simply has no canvas
// layer, and PaintTap returns without effect.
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
    // Marked pixels still need the layers that are cleared further down. Settling before
    // InitMaterial also leaves the picture complete if that call fails and the old layers stay.
    SettlePixels();
    if (!InitMaterial(material, property)) {
        return false;
    }
    mCanvasLayers.clear();
    mSortedCanvasLayers.clear();
    // No layer is current after a successful Init, so CanPaint is false until one is chosen again.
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
    // The marks index the old picture, which is replaced as a whole. This comes after the checks,
    // so a failed call leaves the old picture and its marks alone.
    DropStamped();
    mTargetPixels = std::move(pixels);
    SetupTexture(source->width(), source->height());
    // Reading back after SetupTexture makes picture and origin start from what the target texture
    // holds, rather than from the source's pixels.
    mTargetPixels = mTargetTexture.get()->GetPixels32();
    mTargetOriginPixels = mTargetPixels;
}

void MirraMakeupPaintKit::InitTexture(int width, int height, engine::Color color) {
    if (width <= 0 || height <= 0) {
        LogKitError("->InitTarget: target texture not found ! = " + mTargetMaterialProperty);
        return;
    }
    DropStamped();
    mTargetPixels = MirraData::CreateArray(width * height, Color32(color));
    mTargetOriginPixels = mTargetPixels;
    SetupTexture(width, height);
}

void MirraMakeupPaintKit::SetCurrentCanvasLayer(int layerId) {
    SettlePixels();
    auto found = mCanvasLayers.find(layerId);
    if (found != mCanvasLayers.end()) {
        mCurrentCanvasLayer = found->second;
        return;
    }
    // The layer's size is fixed here from the origin. Without origin pixels it is empty, and
    // stamps on it change nothing.
    auto layer = std::make_shared<MirraMakeupCanvasLayer>(layerId, static_cast<int>(mTargetOriginPixels.size()));
    mCurrentCanvasLayer = layer;
    mCanvasLayers.emplace(layerId, layer);
    mSortedCanvasLayers.push_back(layer);
    // Ascending ids put the top layer last: creating 5 and then 2 gives 2, 5, and LayersFromTheTop
    // walks the list backwards to visit 5 first.
    std::stable_sort(mSortedCanvasLayers.begin(), mSortedCanvasLayers.end(),
                     [](const auto& a, const auto& b) { return a->CompareTo(b.get()) < 0; });
}

// This switches the current layer and nothing else. Compositing goes by the sorted list, which
// SetCurrentCanvasLayer fills, so a layer from elsewhere can be painted on without showing in the
// picture.
void MirraMakeupPaintKit::set_CurrentCanvasLayer(std::shared_ptr<MirraMakeupCanvasLayer> layer) {
    SettlePixels();
    mCurrentCanvasLayer = std::move(layer);
}

bool MirraMakeupPaintKit::CanPaint() const {
    return mTargetTexture.get() != nullptr && CurrentBrush && CurrentPattern && CurrentPaintMask &&
           mCurrentCanvasLayer;
}

void MirraMakeupPaintKit::PaintTap(engine::Vector2 position, const PaintPixelDelegate& pixelFunc) {
    if (mTargetTexture.get() == nullptr || !CurrentBrush || !CurrentPattern || !CurrentPaintMask ||
        !mCurrentCanvasLayer || !pixelFunc) {
        return;
    }
    if (const OwnPixel* own = OwnPixelOf(pixelFunc)) {
        // The kit's own functions inline, with what they look up once per stamp.
        if (own->erase) {
            Stamp(position,
                  [](Color32 c, std::uint8_t m, std::uint8_t b, Color32, Color32) { return Erased(c, m, b); });
            return;
        }
        const bool canvas = CurrentPattern->PatternFillMode == MirraMakeupPattern::FillMode::CanvasArea;
        // The mix colour is constant during a stamp, so one preparation serves all its pixels.
        mOverlayTable.Prepare(CurrentBrush->MixColor);
        const MirraPaintStroke::OverlayTable& overlay = mOverlayTable;
        Stamp(position, [canvas, &overlay](Color32 c, std::uint8_t m, std::uint8_t b, Color32, Color32 p) {
            return Painted(c, m, b, p, canvas, overlay);
        });
        return;
    }
    Stamp(position, pixelFunc);
}

// Runs pixelFunc over the pixels the brush covers and writes the results into the current layer.
// The picture is left to SettlePixels, so a pixel hit by several stamps in between is composited
// once.
template <class PixelFn> void MirraMakeupPaintKit::Stamp(engine::Vector2 position, const PixelFn& pixelFunc) {
    const engine::Texture2D* texture = mTargetTexture.get();
    const Color32 mix = CurrentBrush->MixColor;
    // Only pixels the picture and the origin both hold are composited.
    const std::size_t marked = std::min(mTargetPixels.size(), mTargetOriginPixels.size());
    if (mStamped.size() != mTargetPixels.size()) {
        // The range refers to the old array, so it has to be emptied before the array is given its
        // new size.
        DropStamped();
        mStamped.assign(mTargetPixels.size(), 0);
    }
    // Held for the stamp (a pixel function does not change the kit).
    auto& layerPixels = mCurrentCanvasLayer->LayerPixels;
    Color32* const layer = layerPixels.data();
    const std::size_t layerCount = layerPixels.size();
    std::uint8_t* const stamped = mStamped.data();
    auto stampPixel = [&](std::size_t i, std::uint8_t maskAlpha, std::uint8_t brushAlpha, Color32 pattern) {
        // A layer keeps the size it was created with and can be shorter than the picture.
        if (i >= layerCount) {
            return;
        }
        layer[i] = pixelFunc(layer[i], maskAlpha, brushAlpha, mix, pattern);
        if (i < marked) {
            stamped[i] = 1;
        }
    };
    const MirraPaintStroke::Covered covered =
        MirraPaintStroke::Tap(position, texture->width(), texture->height(), *CurrentBrush, *CurrentPaintMask,
                              *CurrentPattern, stampPixel);
    // The marks lie between the stamp's first and last pixel below both limits (settling looks at
    // the marks themselves).
    const std::size_t limit = std::min(marked, layerCount);
    // An empty stamp has first above last. With first below limit, limit is at least 1 and limit -
    // 1 cannot wrap. A stamp over 90 to 120 with a limit of 100 widens the range to 90 to 99.
    if (covered.first <= covered.last && covered.first < limit) {
        mStampedFirst = std::min(mStampedFirst, covered.first);
        mStampedLast = std::max(mStampedLast, std::min(covered.last, limit - 1));
    }
}

// Gives one pixel the same result as the inlined path in PaintTap. The table is prepared on each
// call because mixColor may differ from the brush's; a pixel with no mask or brush alpha returns
// before that work.
Color32 MirraMakeupPaintKit::PaintPixel(Color32 layerColor, std::uint8_t maskAlpha, std::uint8_t brushAlpha,
                                        Color32 mixColor, Color32 patternColor) const {
    if (maskAlpha == 0 || brushAlpha == 0) {
        return layerColor;
    }
    mOverlayTable.Prepare(mixColor);
    const bool canvas =
        CurrentPattern && CurrentPattern->PatternFillMode == MirraMakeupPattern::FillMode::CanvasArea;
    return Painted(layerColor, maskAlpha, brushAlpha, patternColor, canvas, mOverlayTable);
}

// The spans point straight into the layers' pixel arrays, so they are good only while no layer is
// resized or destroyed. Callers build the list anew for each pass.
std::vector<MirraMakeupPaintKit::LayerSpan> MirraMakeupPaintKit::LayersFromTheTop() const {
    std::vector<LayerSpan> layers;
    layers.reserve(mSortedCanvasLayers.size());
    for (auto it = mSortedCanvasLayers.rbegin(); it != mSortedCanvasLayers.rend(); ++it) {
        layers.push_back({(*it)->LayerPixels.data(), (*it)->LayerPixels.size()});
    }
    return layers;
}

// Covered drops the bounds check, so the caller must know that index lies inside every layer;
// otherwise a short layer counts as transparent. In both forms index must lie inside the origin
// pixels.
template <bool Covered>
Color32 MirraMakeupPaintKit::CompositeOf(const std::vector<LayerSpan>& layers, std::size_t index,
                                         bool withOrigin) const {
    // From the top down each layer takes what its alpha asks of the 255 still open; once they are
    // taken nothing below counts. A first pass finds the total every share is weighed against.
    auto pixelOf = [index](const LayerSpan& layer) {
        if constexpr (Covered) {
            return layer.pixels[index];
        } else {
            return index < layer.count ? layer.pixels[index] : Color32(0, 0, 0, 0);
        }
    };
    int total = 0;
    std::size_t taking = 0; // layers that take a share
    while (taking < layers.size() && total < 255) {
        // Capping at what is still open keeps the total within 255, the last index of the
        // reciprocal table. Alphas of 200 and 100 take 200 and 55, and a third layer gets nothing.
        total += std::min(static_cast<int>(pixelOf(layers[taking]).a), 255 - total);
        ++taking;
    }
    const Color32 origin = mTargetOriginPixels[index];
    const bool originTakes = total <= 254 && withOrigin;
    if (originTakes) {
        total += std::min(static_cast<int>(origin.a), 255 - total);
    }
    // Leaving here also keeps a total of 0 away from the reciprocal table, whose entry 0 is not a
    // usable divisor.
    if (total == 0) {
        // Nothing covers the pixel: the origin when it takes part, else transparent.
        return withOrigin ? origin : Color32(0, 0, 0, 0);
    }
    std::uint32_t sumR = 0;
    std::uint32_t sumG = 0;
    std::uint32_t sumB = 0;
    int open = 255;
    // Each channel adds floor(c * weight / total), as (c * weight * reciprocal) >> 32: at most
    // 255 * 65025 * 2^32 < 2^64, so weight * reciprocal is worked out once per source.
    const std::uint64_t reciprocal = kMakeupReciprocals[static_cast<std::size_t>(total)];
    // Repeats the shares of the first pass, so sources must be added in the same order for the
    // shares to sum to total. With a total of 255, red 255 at share 200 adds 255 * 200 * 255 / 255
    // = 51000, which channel turns into 200.
    auto add = [&](Color32 pixel) {
        const int share = std::min(static_cast<int>(pixel.a), open);
        open -= share;
        const std::uint64_t scale = static_cast<std::uint64_t>(share) * 255 * reciprocal;
        sumR += static_cast<std::uint32_t>((pixel.r * scale) >> 32);
        sumG += static_cast<std::uint32_t>((pixel.g * scale) >> 32);
        sumB += static_cast<std::uint32_t>((pixel.b * scale) >> 32);
    };
    for (std::size_t s = 0; s < taking; ++s) {
        add(pixelOf(layers[s]));
    }
    if (originTakes) {
        add(origin);
    }
    // Takes out the factor 255 that each weight carried. Because weights are relative to total, a
    // lone layer of alpha 100 keeps its full colour: 200 becomes 51000 and then 200 again.
    auto channel = [](std::uint32_t sum) { return static_cast<std::uint8_t>(sum > 65025 ? 255 : sum / 255); };
    const int alpha = withOrigin ? std::max(total, static_cast<int>(origin.a)) : total;
    return Color32(channel(sumR), channel(sumG), channel(sumB), static_cast<std::uint8_t>(alpha));
}

void MirraMakeupPaintKit::UpdateTargetPixel(std::size_t index, bool reset) {
    // A mark left on this pixel would composite it again later by the mix mode alone and undo a
    // result made with reset.
    SettlePixels();
    if (index >= mTargetPixels.size() || index >= mTargetOriginPixels.size()) {
        return;
    }
    mTargetPixels[index] = Composite(LayersFromTheTop(), index, m_MixMode == MCPaintMode::MixOrigin || reset);
    PictureChanged(index, index);
}

// Brings the picture up to date on demand, which is why it is const although it writes pixels and
// marks.
void MirraMakeupPaintKit::SettlePixels() const {
    if (mStampedFirst > mStampedLast) {
        return;
    }
    const std::size_t first = mStampedFirst;
    // Stamp sizes the marks before it widens the range, so the array is not empty here and size()
    // - 1 cannot wrap.
    const std::size_t last = std::min(mStampedLast, mStamped.size() - 1);
    mStampedFirst = kNoneStamped;
    mStampedLast = 0;
    PictureChanged(first, last);
    const std::vector<LayerSpan> layers = LayersFromTheTop();
    const bool withOrigin = m_MixMode == MCPaintMode::MixOrigin;
    // The argument's type selects the CompositeOf variant, so the bounds check is decided once for
    // the pass instead of per pixel.
    auto settle = [&](auto covered) {
        for (std::size_t i = first; i <= last; ++i) {
            // The range is one span around all stamps: stamps at 10 to 20 and 500 to 510 scan 501
            // pixels, and the marks pick out those really touched.
            if (mStamped[i] != 0) {
                mStamped[i] = 0;
                mTargetPixels[i] = CompositeOf<decltype(covered)::value>(layers, i, withOrigin);
            }
        }
    };
    // Layers all hold the marked pixels, unless the picture grew after they were made.
    const bool covered =
        std::all_of(layers.begin(), layers.end(), [last](const LayerSpan& layer) { return last < layer.count; });
    if (covered) {
        settle(std::true_type{});
    } else {
        settle(std::false_type{});
    }
}

// Forgets pending marks without compositing them, so callers must rebuild the whole picture
// themselves. Clearing the range is enough, since marks outside it are already 0.
void MirraMakeupPaintKit::DropStamped() {
    if (mStampedFirst <= mStampedLast) {
        std::fill(mStamped.begin() + static_cast<std::ptrdiff_t>(mStampedFirst),
                  mStamped.begin() + static_cast<std::ptrdiff_t>(std::min(mStampedLast + 1, mStamped.size())),
                  0);
    }
    mStampedFirst = kNoneStamped;
    mStampedLast = 0;
}

void MirraMakeupPaintKit::ResetCurrentLayer() {
    if (!mCurrentCanvasLayer) {
        return;
    }
    // Every pixel is composited again below: marks of earlier stamps are done with.
    DropStamped();
    mCurrentCanvasLayer->Reset();
    // Taken after the layer's reset, so the spans see its cleared pixels.
    const std::vector<LayerSpan> layers = LayersFromTheTop();
    const std::size_t count = std::min(mTargetPixels.size(), mTargetOriginPixels.size());
    for (std::size_t i = 0; i < count; ++i) {
        // The origin takes part whatever the mix mode, unlike in SettlePixels.
        mTargetPixels[i] = Composite(layers, i, true);
    }
    PictureChangedAll();
    PaintPost();
}

void MirraMakeupPaintKit::Reset() {
    // With the layers cleared, a leftover mark would turn its pixel transparent at the next
    // settling in a mode without the origin.
    DropStamped();
    for (auto it = mSortedCanvasLayers.rbegin(); it != mSortedCanvasLayers.rend(); ++it) {
        (*it)->Reset();
    }
    // Empty layers over the origin show just the origin, so a copy replaces compositing.
    mTargetPixels = mTargetOriginPixels;
    PictureChangedAll();
    PaintPost();
}

// Bakes the paint into the origin. Settling first brings in the latest stamps, and the copy must
// precede Reset, which clears the layers and overwrites the picture with the origin.
void MirraMakeupPaintKit::ApplyToTarget() {
    SettlePixels();
    mTargetOriginPixels = mTargetPixels;
    Reset();
}

void MirraMakeupPaintKit::ResetByTexture(engine::Texture2D* originTexture) {
    auto pixels = originTexture != nullptr ? originTexture->GetPixels32() : std::vector<Color32>{};
    // Layers are sized by the origin's pixel count, so a replacement must match it; with no origin
    // yet, any readable texture will do.
    const bool sizeFits = originTexture != nullptr &&
                          pixels.size() == static_cast<std::size_t>(originTexture->width()) *
                                               originTexture->height() &&
                          (mTargetOriginPixels.empty() || pixels.size() == mTargetOriginPixels.size());
    if (!sizeFits) {
        LogKitError("->ResetByTexture: origin texture missing, unreadable or not of the layers' size !");
        return;
    }
    CleanTexture();
    DropStamped();
    mTargetPixels = std::move(pixels);
    mTargetOriginPixels = mTargetPixels;
    SetupTexture(originTexture->width(), originTexture->height());
    // The layers keep their ids and order, and the current one stays selected; their paint
    // belonged to the old picture.
    for (auto& layer : mSortedCanvasLayers) {
        layer->Reset();
    }
}

} // namespace studio
