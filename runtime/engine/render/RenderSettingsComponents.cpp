/*
 * Registers Skybox and FlareLayer, and defines Skybox's material accessors where Material's full
 * definition is included.
 */
#include "runtime/engine/render/FlareLayer.h"
#include "runtime/engine/render/Skybox.h"

#include "runtime/engine/render/Material.h"

HF_REGISTER_COMPONENT(engine::Skybox)
HF_REGISTER_COMPONENT(engine::FlareLayer)

namespace engine {

Material* Skybox::material() const { return material_.get(); }
void Skybox::set_material(Material* material) { material_ = material; }

} // namespace engine
