#include "game/competition/ArenaEditorControl.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Transform.h"

HF_REGISTER_COMPONENT(game::ArenaEditorControl)

namespace game {

void ArenaEditorControl::InitSeneData(const EnvironmentData& data) {
    _environmentData = data;
}

engine::Vector3 ArenaEditorControl::AdmissionPoint() const {
    const engine::Transform* admission = _admissionPos.get();
    return admission != nullptr ? admission->position() : engine::Vector3::zero();
}

engine::Vector3 ArenaEditorControl::MoveDir() const {
    const engine::Transform* admission = _admissionPos.get();
    const engine::Transform* end = _endPos.get();
    if (admission == nullptr || end == nullptr) {
        return engine::Vector3::forward();
    }
    engine::Vector3 dir = end->position() - admission->position();
    dir.y = 0.0f;
    if (dir.magnitude() < 1e-5f) {
        return engine::Vector3::forward();
    }
    return dir.normalized();
}

} // namespace game
