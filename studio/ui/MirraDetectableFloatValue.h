#pragma once
// MirraDetectableFloatValue: a float that reports a write only when it moves further than the error
// range from the reported value. A difference equal to the range is no change; a difference that is
// not a number is one. Held by its component.

#include "studio/ui/MirraDetectableValue.h"

#include <cmath>

namespace studio {

class MirraDetectableFloatValue : public MirraDetectableValue<float> {
public:
    // A negative error range acts as its magnitude.
    explicit MirraDetectableFloatValue(float value, float errorRange = 0.0001f)
        : MirraDetectableValue<float>(value), m_ErrorRange(std::fabs(errorRange)) {}

    bool IsNonNullDifferent(const float& a, const float& b) const override {
        return !(std::fabs(a - b) <= m_ErrorRange);
    }

private:
    float m_ErrorRange;
};

} // namespace studio
