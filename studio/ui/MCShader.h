#pragma once
// MCShader: swaps a renderer's shared material to one of the three toon transparency shaders;
// every object sharing the material changes with it. Static.

namespace engine {
class Renderer;
}

namespace studio {

enum class MCShaderType { Transparent_Non = 0, Transparent_Half = 1, Transparent_All = 2 };

class MCShader {
public:
    static constexpr const char* MainTexture = "_MainTex";

    // Nothing for a missing renderer or material, or a type outside the three.
    static void Set(engine::Renderer* renderer, MCShaderType type);
};

} // namespace studio
