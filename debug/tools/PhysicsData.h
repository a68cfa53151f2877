#pragma once
// PhysicsData: shared values of the horse-jump prototypes. NULLRayCast is the empty ground hit
// (no collider) that clears a probe's last hit.

#include "runtime/engine/physics/Collider.h"

namespace debugtools {

struct PhysicsData {
    static const engine::RaycastHit NULLRayCast;
};

inline const engine::RaycastHit PhysicsData::NULLRayCast{};

} // namespace debugtools
