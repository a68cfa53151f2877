#pragma once
// MirraOptionalIntRangeProperty: an optional from/to range. The range is a shared object compared by
// identity: two holders are equal only when they hold the very same range (or both none). Held by value by
// the component that owns the setting.

#include "studio/ui/MirraIntRange.h"
#include "studio/ui/MirraOptionalProperty.h"

#include <memory>

namespace studio {

class MirraOptionalIntRangeProperty : public MirraOptionalProperty<std::shared_ptr<MirraIntRange>> {
public:
    MirraOptionalIntRangeProperty() = default;
    explicit MirraOptionalIntRangeProperty(std::shared_ptr<MirraIntRange> value)
        : MirraOptionalProperty<std::shared_ptr<MirraIntRange>>(std::move(value)) {}
    // Used, holding a new range of the two bounds.
    MirraOptionalIntRangeProperty(int from, int to)
        : MirraOptionalProperty<std::shared_ptr<MirraIntRange>>(std::make_shared<MirraIntRange>(from, to)) {}
};

} // namespace studio
