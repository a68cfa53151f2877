#pragma once
// MirraDetectableBoolValue: a switch that reports when a write changes it. Held by its component.

#include "studio/ui/MirraDetectableValue.h"

namespace studio {

class MirraDetectableBoolValue : public MirraDetectableValue<bool> {
public:
    explicit MirraDetectableBoolValue(bool value) : MirraDetectableValue<bool>(value) {}
};

} // namespace studio
