#pragma once
// MirraOptionalLayerMaskProperty: an optional layer mask (an obstruction mask); compared by its bits.
// Held by value by the component that owns the setting.

#include "runtime/engine/core/LayerMask.h"
#include "studio/ui/MirraOptionalProperty.h"

namespace studio {

class MirraOptionalLayerMaskProperty : public MirraOptionalProperty<engine::LayerMask> {
public:
    MirraOptionalLayerMaskProperty() = default;
    explicit MirraOptionalLayerMaskProperty(engine::LayerMask value)
        : MirraOptionalProperty<engine::LayerMask>(std::move(value)) {}
    // The integer is taken as the mask's bits.
    explicit MirraOptionalLayerMaskProperty(int bits)
        : MirraOptionalProperty<engine::LayerMask>(engine::LayerMask(bits)) {}
};

} // namespace studio
