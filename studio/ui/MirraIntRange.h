#pragma once
// MirraIntRange: a from/to pair of 32-bit integers.

#include "studio/ui/MirraRange.h"

namespace studio {

class MirraIntRange : public MirraRange<int> {
public:
    MirraIntRange(int from, int to) : MirraRange<int>(from, to) {}
};

} // namespace studio
