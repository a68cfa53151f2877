#pragma once
// MirraOptionalVector3RangeProperty: an optional from/to range. The range is a shared object compared by
// identity: two holders are equal only when they hold the very same range (or both none). Held by value by
// the component that owns the setting.

#include "studio/ui/MirraVector3Range.h"
#include "studio/ui/MirraOptionalProperty.h"

#include <memory>

namespace studio {

class MirraOptionalVector3RangeProperty : public MirraOptionalProperty<std::shared_ptr<MirraVector3Range>> {
public:
    MirraOptionalVector3RangeProperty() = default;
    explicit MirraOptionalVector3RangeProperty(std::shared_ptr<MirraVector3Range> value)
        : MirraOptionalProperty<std::shared_ptr<MirraVector3Range>>(std::move(value)) {}
    // Used, holding a new range of the two bounds.
    MirraOptionalVector3RangeProperty(engine::Vector3 from, engine::Vector3 to)
        : MirraOptionalProperty<std::shared_ptr<MirraVector3Range>>(
              std::make_shared<MirraVector3Range>(from, to)) {}
};

} // namespace studio
