#pragma once
// MirraOptionalRectProperty: an optional rectangle (x, y, width, height).
// Held by value by the component that owns the setting.

#include "runtime/engine/math/Rect.h"
#include "studio/ui/MirraOptionalProperty.h"

namespace studio {

class MirraOptionalRectProperty : public MirraOptionalProperty<engine::Rect> {
public:
    MirraOptionalRectProperty() = default;
    explicit MirraOptionalRectProperty(engine::Rect value)
        : MirraOptionalProperty<engine::Rect>(std::move(value)) {}
};

} // namespace studio
