#pragma once
// MirraTexture: single-colour textures and recolouring a texture's pixels with a blend function.
// Static; main thread. The textures made here belong to the engine like any texture made in code.

#include "runtime/engine/math/Color.h"
#include "runtime/engine/math/Color32.h"
#include "runtime/engine/math/Vector3.h"
#include "studio/ui/MirraColorBlend.h"

namespace engine {
class Texture2D;
enum class TextureFormat;
} // namespace engine

namespace studio {

class MirraTexture {
public:
    // ARGB32 only; other formats are logged and give null. Uploaded when `applied`.
    static engine::Texture2D* CreateColor32Texture(int width, int height, bool applied, engine::TextureFormat format,
                                                   engine::Color32 color32);
    // Alpha8, RGB24 and ARGB32; other formats are logged and give null.
    static engine::Texture2D* CreateColorTexture(int width, int height, bool applied, engine::TextureFormat format,
                                                 engine::Color color);
    // Each pixel P becomes blendFunc(P, color) with red, green and blue times mixingFactor; the
    // texture is not uploaded (the caller uploads).
    static void BlendTextureColor(engine::Texture2D* texture, engine::Color color,
                                  MirraColorBlend::BlendAlgorithm blendFunc, float mixingFactor = 1.0f);
    static void BlendTextureColorHSL(engine::Texture2D* texture, engine::Vector3 hsl,
                                     MirraColorBlend::BlendAlgorithm blendFunc, float mixingFactor = 1.0f);
};

} // namespace studio
