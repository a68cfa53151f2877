#pragma once
// MirraOptionalVector2Property: an optional 2D position or size.
// Held by value by the component that owns the setting.

#include "runtime/engine/math/Vector2.h"
#include "studio/ui/MirraOptionalProperty.h"

namespace studio {

class MirraOptionalVector2Property : public MirraOptionalProperty<engine::Vector2> {
public:
    MirraOptionalVector2Property() = default;
    explicit MirraOptionalVector2Property(engine::Vector2 value)
        : MirraOptionalProperty<engine::Vector2>(std::move(value)) {}
};

} // namespace studio
