#pragma once
// MirraDetectableIntValue: a 32-bit integer that reports when a write changes it. Held by its component.

#include "studio/ui/MirraDetectableValue.h"

namespace studio {

class MirraDetectableIntValue : public MirraDetectableValue<int> {
public:
    explicit MirraDetectableIntValue(int value) : MirraDetectableValue<int>(value) {}
};

} // namespace studio
