#pragma once
// MirraVector3Range: a from/to pair of 3D vectors (positions, scales, angles).

#include "runtime/engine/math/Vector3.h"
#include "studio/ui/MirraRange.h"

namespace studio {

class MirraVector3Range : public MirraRange<engine::Vector3> {
public:
    MirraVector3Range(engine::Vector3 from, engine::Vector3 to) : MirraRange<engine::Vector3>(from, to) {}
};

} // namespace studio
