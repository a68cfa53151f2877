#pragma once
// MirraSprite: puts a sprite loaded by resource path (through the studio resource manager: its
// asset bundle when the path belongs to one, else the engine's resources folder) into a UI image.
// Nearly every screen calls it. Static; main thread only. No image: one error line, nothing else.

#include <string>

namespace engine {
class Image;
}

namespace studio {

class MirraSprite {
public:
    // Without a sprite at the path, logs "<path> : not sprite" and leaves the image as it was.
    // pNativeSize resizes the image to the sprite's pixel size.
    static void SetSprite(engine::Image* image, const std::string& name, bool pNativeSize = false);
    static void SetSpriteWithRealPath(engine::Image* image, const std::string& path, bool pNativeSize = false) {
        SetSprite(image, path, pNativeSize);
    }
};

} // namespace studio
