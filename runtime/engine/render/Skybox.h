#pragma once
// Skybox: a camera's own sky material, used instead of the scene's when the camera clears to the
// sky. Headless: only the setting is kept. Owned by the engine with its object.

#include "runtime/engine/core/Behaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {

class Material;

class Skybox : public Behaviour {
    HF_COMPONENT(Skybox, "engine::Skybox")
public:
    Skybox() = default;
    Skybox(const Skybox&) = default;

    Material* material() const;
    void set_material(Material* material);

private:
    Ref<Material> material_;
};

} // namespace engine
