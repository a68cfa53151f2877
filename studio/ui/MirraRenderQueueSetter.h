#pragma once
// MirraRenderQueueSetter: gives a material (by default the renderer's own instance on this object)
// a render queue relative to a standard queue, at start or on request. Set up in scenes; owned by
// the engine with its object.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "studio/ui/MirraRenderQueue.h"

namespace engine {
class Material;
}

namespace studio {

class MirraRenderQueueSetter : public engine::MonoBehaviour {
    HF_COMPONENT(MirraRenderQueueSetter, "studio::MirraRenderQueueSetter")
public:
    MirraRenderQueueSetter() = default;
    MirraRenderQueueSetter(const MirraRenderQueueSetter&) = default;

    void Start() override;

    // The set material, else the renderer's material instance on this object (kept once taken).
    engine::Material* TargetMaterial();
    const MirraRenderQueue& TargetQueue() const { return m_TargetQueue; }
    void SetQueue(engine::RenderQueue queue, int offset);
    void Execute();

    bool m_ExecuteOnStart = true;
    engine::Ref<engine::Material> m_TargetMaterial;
    MirraRenderQueue m_TargetQueue{engine::RenderQueue::Transparent, 0};
};

} // namespace studio
