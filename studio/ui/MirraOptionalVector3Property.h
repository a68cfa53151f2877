#pragma once
// MirraOptionalVector3Property: an optional 3D vector setting.
// Held by value by the component that owns the setting.

#include "runtime/engine/math/Vector3.h"
#include "studio/ui/MirraOptionalProperty.h"

namespace studio {

class MirraOptionalVector3Property : public MirraOptionalProperty<engine::Vector3> {
public:
    MirraOptionalVector3Property() = default;
    explicit MirraOptionalVector3Property(engine::Vector3 value)
        : MirraOptionalProperty<engine::Vector3>(std::move(value)) {}
};

} // namespace studio
