#pragma once
// MirraTransformRotate: spins its object about one axis at a constant speed on game time (it stands
// still while the game is paused), about the world's axis or the object's own. Scene decorations
// carry it. Owned by the engine; it lives with its object.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Transform.h"

namespace studio {

enum class AroundAxis { Non = 0, X = 1, Y = 2, Z = 3 };

class MirraTransformRotate : public engine::MonoBehaviour {
    HF_COMPONENT(MirraTransformRotate, "studio::MirraTransformRotate")
public:
    MirraTransformRotate() = default;
    MirraTransformRotate(const MirraTransformRotate&) = default;

    float speed = 10.0f; // degrees per second
    AroundAxis axis = AroundAxis::Y;
    engine::Space relativeTo = engine::Space::World;

    void Update() override;
};

} // namespace studio
