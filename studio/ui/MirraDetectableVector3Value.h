#pragma once
// MirraDetectableVector3Value: a 3D vector that reports a write only when one of its components
// moves further than the error range from the reported value (a difference equal to the range is
// no change; one that is not a number is a change). Held by its component.

#include "runtime/engine/math/Vector3.h"
#include "studio/ui/MirraDetectableValue.h"

#include <cmath>

namespace studio {

class MirraDetectableVector3Value : public MirraDetectableValue<engine::Vector3> {
public:
    // A negative error range acts as its magnitude.
    explicit MirraDetectableVector3Value(engine::Vector3 value, float errorRange = 0.0001f)
        : MirraDetectableValue<engine::Vector3>(value), m_ErrorRange(std::fabs(errorRange)) {}

    bool IsNonNullDifferent(const engine::Vector3& a, const engine::Vector3& b) const override {
        return Moved(a.x, b.x) || Moved(a.y, b.y) || Moved(a.z, b.z);
    }

private:
    bool Moved(float a, float b) const { return !(std::fabs(a - b) <= m_ErrorRange); }

    float m_ErrorRange;
};

} // namespace studio
