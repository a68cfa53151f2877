#pragma once
// MirraOptionalStringProperty: an optional text setting; an empty text counts as no text.
// Held by value by the component that owns the setting.

#include "studio/ui/MirraOptionalProperty.h"
#include <string>

namespace studio {

class MirraOptionalStringProperty : public MirraOptionalProperty<std::string> {
public:
    MirraOptionalStringProperty() = default;
    explicit MirraOptionalStringProperty(std::string value)
        : MirraOptionalProperty<std::string>(std::move(value)) {}
};

} // namespace studio
