/*
 * Gives a pack slot its visibility and draw order by way of its renderer. Mesh() looks the
 * renderer up on each call, so no pointer is kept that could go stale. Without a renderer the
 * setters do nothing and MeshVisible is false.
 */
#include "game/care/StackItemControl.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/Material.h"
#include "runtime/engine/render/MeshRenderer.h"

HF_REGISTER_COMPONENT(game::StackItemControl)

namespace game {

engine::Renderer* StackItemControl::Mesh() const {
    return gameObject()->GetComponentInChildren<engine::MeshRenderer>(true);
}

void StackItemControl::SetMeshVisible(bool visible) {
    if (engine::Renderer* mesh = Mesh()) {
        mesh->set_enabled(visible);
    }
}

bool StackItemControl::MeshVisible() const {
    engine::Renderer* mesh = Mesh();
    return mesh != nullptr && mesh->enabled();
}

void StackItemControl::SetDrawOrder(int queue) {
    if (engine::Renderer* mesh = Mesh()) {
        if (engine::Material* material = mesh->material()) {
            material->set_renderQueue(queue);
        }
    }
}

int StackItemControl::DrawOrder() const {
    engine::Renderer* mesh = Mesh();
    engine::Material* material = mesh != nullptr ? mesh->material() : nullptr;
    // A mesh without a material also gives -1, a value no slot is given as its queue.
    return material != nullptr ? material->renderQueue() : -1;
}

} // namespace game
