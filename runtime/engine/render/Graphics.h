#pragma once
// Graphics: drawing outside cameras. Blit copies a texture into a render texture with bilinear
// scaling (the material, if any, is recorded but not run: there are no shaders here). Static
// functions over the current engine's HeadlessRenderer; main thread only.

namespace engine {

class Material;
class RenderTexture;
class Texture;

class Graphics {
public:
    // A null destination is the screen, which has no pixels: nothing is drawn.
    static void Blit(Texture* source, RenderTexture* dest, Material* material = nullptr, int pass = -1);
};

} // namespace engine
