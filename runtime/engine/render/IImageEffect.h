#pragma once
// IImageEffect: a post effect on a camera. A component on a camera's object that implements it is
// called after the camera rendered into its target texture (clear and draw hooks done), in
// component order, with the rendered picture as `source` (a temporary copy) and the target as
// `destination`; it writes the destination, usually with Graphics::Blit. Disabled behaviours are
// skipped, as are cameras that render to the screen. The effect's component is owned as usual by
// the registry; source is valid only during the call.

namespace engine {

class RenderTexture;
class Texture;

class IImageEffect {
public:
    virtual ~IImageEffect() = default;
    virtual void OnRenderImage(Texture* source, RenderTexture* destination) = 0;
};

} // namespace engine
