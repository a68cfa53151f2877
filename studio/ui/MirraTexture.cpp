/*
 * Builds textures from an array holding one repeated colour, and recolours existing ones by
 * reading all pixels, blending each and writing them back. Both creators check the format before
 * making anything, so a rejected call leaves no texture behind. The HSL variant turns its colour
 * into RGB once and then takes the same blending path.
 */
#include "studio/ui/MirraTexture.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/render/Texture2D.h"
#include "studio/core/util/MirraData.h"
#include "studio/ui/MirraColorConvert.h"

namespace studio {

engine::Texture2D* MirraTexture::CreateColor32Texture(int width, int height, bool applied,
                                                      engine::TextureFormat format, engine::Color32 color32) {
    if (format != engine::TextureFormat::ARGB32) {
        engine::Debug::LogError("MirraTexture->CreateColor32Texture: texture format [" +
                                engine::TextureFormatName(format) + "] NOT supported.");
        return nullptr;
    }
    auto* texture = engine::Texture2D::Create(width, height, format, false);
    // One entry per pixel: a 4 by 2 texture takes 8.
    texture->SetPixels32(MirraData::CreateArray(width * height, color32));
    if (applied) {
        texture->Apply();
    }
    return texture;
}

engine::Texture2D* MirraTexture::CreateColorTexture(int width, int height, bool applied,
                                                    engine::TextureFormat format, engine::Color color) {
    if (format != engine::TextureFormat::Alpha8 && format != engine::TextureFormat::RGB24 &&
        format != engine::TextureFormat::ARGB32) {
        engine::Debug::LogError("MirraTexture->CreateColorTexture: texture format [" +
                                engine::TextureFormatName(format) + "] NOT supported.");
        return nullptr;
    }
    auto* texture = engine::Texture2D::Create(width, height, format, false);
    texture->SetPixels(MirraData::CreateArray(width * height, color));
    if (applied) {
        texture->Apply();
    }
    return texture;
}

void MirraTexture::BlendTextureColor(engine::Texture2D* texture, engine::Color color,
                                     MirraColorBlend::BlendAlgorithm blendFunc, float mixingFactor) {
    // A missing texture or blend function leaves everything as it was.
    if (texture == nullptr || blendFunc == nullptr) {
        return;
    }
    auto pixels = texture->GetPixels();
    for (engine::Color& p : pixels) {
        const engine::Color b = blendFunc(p, color);
        // The factor scales the blended colour and does not mix it with the old pixel: (0.8, 0.4,
        // 0.2) at 0.5 gives (0.4, 0.2, 0.1), and 0 gives black. Alpha stays as the blend function
        // returned it.
        p = engine::Color(b.r * mixingFactor, b.g * mixingFactor, b.b * mixingFactor, b.a);
    }
    texture->SetPixels(pixels);
}

void MirraTexture::BlendTextureColorHSL(engine::Texture2D* texture, engine::Vector3 hsl,
                                        MirraColorBlend::BlendAlgorithm blendFunc, float mixingFactor) {
    BlendTextureColor(texture, MirraColorConvert::Hsl2Rgb(hsl), blendFunc, mixingFactor);
}

} // namespace studio
