#pragma once
// MirraFloatRange: a from/to pair of floats (distances, angles, durations).

#include "studio/ui/MirraRange.h"

namespace studio {

class MirraFloatRange : public MirraRange<float> {
public:
    MirraFloatRange(float from, float to) : MirraRange<float>(from, to) {}
};

} // namespace studio
