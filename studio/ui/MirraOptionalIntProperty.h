#pragma once
// MirraOptionalIntProperty: an optional 32-bit integer setting.
// Held by value by the component that owns the setting.

#include "studio/ui/MirraOptionalProperty.h"

namespace studio {

class MirraOptionalIntProperty : public MirraOptionalProperty<int> {
public:
    MirraOptionalIntProperty() = default;
    explicit MirraOptionalIntProperty(int value) : MirraOptionalProperty<int>(std::move(value)) {}
};

} // namespace studio
