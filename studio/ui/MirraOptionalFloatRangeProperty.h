#pragma once
// MirraOptionalFloatRangeProperty: an optional from/to range. The range is a shared object compared by
// identity: two holders are equal only when they hold the very same range (or both none). Held by value by
// the component that owns the setting.

#include "studio/ui/MirraFloatRange.h"
#include "studio/ui/MirraOptionalProperty.h"

#include <memory>

namespace studio {

class MirraOptionalFloatRangeProperty : public MirraOptionalProperty<std::shared_ptr<MirraFloatRange>> {
public:
    MirraOptionalFloatRangeProperty() = default;
    explicit MirraOptionalFloatRangeProperty(std::shared_ptr<MirraFloatRange> value)
        : MirraOptionalProperty<std::shared_ptr<MirraFloatRange>>(std::move(value)) {}
    // Used, holding a new range of the two bounds.
    MirraOptionalFloatRangeProperty(float from, float to)
        : MirraOptionalProperty<std::shared_ptr<MirraFloatRange>>(
              std::make_shared<MirraFloatRange>(from, to)) {}
};

} // namespace studio
