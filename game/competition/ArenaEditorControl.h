#pragma once
// ArenaEditorControl: the dressing of a small or middle competition arena (the component on the
// arena template): where the horse walks in and the point it walks towards, and the arena's
// environment data. The track manager instantiates the arena under its arena parent and hands it
// the track's environment data; the arena object owns the component.

#include "game/competition/EnvironmentData.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

class ArenaEditorControl : public engine::MonoBehaviour {
    HF_COMPONENT(ArenaEditorControl, "game::ArenaEditorControl")
public:
    ArenaEditorControl() = default;
    ArenaEditorControl(const ArenaEditorControl& other) = default;

    engine::Ref<engine::Transform> _admissionPos;
    engine::Ref<engine::Transform> _endPos;
    EnvironmentData _environmentData;

    // Takes the arena's dressing data.
    void InitSeneData(const EnvironmentData& data);
    // The world point where the entrance walk starts (origin when unset).
    engine::Vector3 AdmissionPoint() const;
    // Unit direction from the admission point towards the end point; forward (z) when either is
    // unset or they coincide.
    engine::Vector3 MoveDir() const;
};

} // namespace game
