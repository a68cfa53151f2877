#pragma once
// MirraOptionalColorRangeProperty: an optional from/to range. The range is a shared object compared by
// identity: two holders are equal only when they hold the very same range (or both none). Held by value by
// the component that owns the setting.

#include "studio/ui/MirraColorRange.h"
#include "studio/ui/MirraOptionalProperty.h"

#include <memory>

namespace studio {

class MirraOptionalColorRangeProperty : public MirraOptionalProperty<std::shared_ptr<MirraColorRange>> {
public:
    MirraOptionalColorRangeProperty() = default;
    explicit MirraOptionalColorRangeProperty(std::shared_ptr<MirraColorRange> value)
        : MirraOptionalProperty<std::shared_ptr<MirraColorRange>>(std::move(value)) {}
    // Used, holding a new range of the two bounds.
    MirraOptionalColorRangeProperty(engine::Color from, engine::Color to)
        : MirraOptionalProperty<std::shared_ptr<MirraColorRange>>(
              std::make_shared<MirraColorRange>(from, to)) {}
};

} // namespace studio
