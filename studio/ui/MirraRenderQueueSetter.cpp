/*
 * Resolves a material once, caches it, and writes the standard queue plus offset into it; without
 * a material the request has no effect on rendering.
 */
#include "studio/ui/MirraRenderQueueSetter.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/Material.h"
#include "runtime/engine/render/Renderer.h"

HF_REGISTER_COMPONENT(studio::MirraRenderQueueSetter)

namespace studio {

void MirraRenderQueueSetter::Start() {
    if (m_ExecuteOnStart) {
        Execute();
    }
}

engine::Material* MirraRenderQueueSetter::TargetMaterial() {
    if (m_TargetMaterial.get() == nullptr) {
        // The shared material is tested first, so a renderer with an empty slot leaves the cache
        // null and a later call looks again.
        if (auto* renderer = gameObject()->GetComponent<engine::Renderer>();
            renderer != nullptr && renderer->sharedMaterial() != nullptr) {
            m_TargetMaterial = renderer->material();
        }
    }
    return m_TargetMaterial.get();
}

void MirraRenderQueueSetter::SetQueue(engine::RenderQueue queue, int offset) {
    m_TargetQueue = MirraRenderQueue(queue, offset);
    Execute();
}

void MirraRenderQueueSetter::Execute() {
    if (engine::Material* material = TargetMaterial()) {
        material->set_renderQueue(m_TargetQueue.Value());
    }
}

} // namespace studio
