/*
 * Picks a shader name by type, then puts the shader found under it on the renderer's shared
 * material.
 */
#include "studio/ui/MCShader.h"

#include "runtime/engine/render/Material.h"
#include "runtime/engine/render/Renderer.h"
#include "runtime/engine/render/Shader.h"

namespace studio {

void MCShader::Set(engine::Renderer* renderer, MCShaderType type) {
    if (renderer == nullptr) {
        return;
    }
    const char* name = nullptr;
    switch (type) {
    case MCShaderType::Transparent_Non:
        name = "CUSTOM/Toon/Transparent";
        break;
    case MCShaderType::Transparent_Half:
        name = "CUSTOM/Toon/Transparent (Queue Deferred)";
        break;
    case MCShaderType::Transparent_All:
        name = "CUSTOM/Toon/Transparent_Cutout";
        break;
    // A number cast to the enumeration from outside its members ends here, so the name is set
    // whenever the lookup below runs.
    default:
        return;
    }
    if (engine::Material* material = renderer->sharedMaterial()) {
        material->set_shader(engine::Shader::Find(name));
    }
}

} // namespace studio
