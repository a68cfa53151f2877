#pragma once
// MirraOptionalFloatProperty: an optional float setting (a press scale, a damping factor).
// Held by value by the component that owns the setting.

#include "studio/ui/MirraOptionalProperty.h"

namespace studio {

class MirraOptionalFloatProperty : public MirraOptionalProperty<float> {
public:
    MirraOptionalFloatProperty() = default;
    explicit MirraOptionalFloatProperty(float value) : MirraOptionalProperty<float>(std::move(value)) {}
};

} // namespace studio
