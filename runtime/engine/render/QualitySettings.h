#pragma once
// QualitySettings and GL: the rendering switches game code sets around a render (the number of
// per-pixel lights, culling of the other triangle side). Headless: the values are kept per engine
// and read back; nothing is drawn differently.

namespace engine {

class QualitySettings {
public:
    static int pixelLightCount();
    static void set_pixelLightCount(int count);
};

class GL {
public:
    // True while mirrored views are drawn: front faces become back faces.
    static bool invertCulling();
    static void set_invertCulling(bool value);
};

} // namespace engine
