#pragma once
// A typed named text value that configuration and state records carry as an open list of extra
// settings (booleans stored as "true" or "false"). A plain value; lists belong to their record.

#include "runtime/json/JsonFields.h"

#include <string>

namespace fw {

enum class PropertyType { Bool = 0, Float = 1, Image = 2, Int = 3, Template = 4, String = 5 };

// "Bool", "Float", "Image", "Int", "Template", "String", or the number for any other value.
std::string PropertyTypeName(PropertyType type);

struct GenericPropertyData {
    std::string id;
    PropertyType type = PropertyType::Bool;
    std::string value;

    GenericPropertyData() = default;
    GenericPropertyData(std::string id_, PropertyType type_, std::string value_)
        : id(std::move(id_)), type(type_), value(std::move(value_)) {}

    GenericPropertyData Clone() const { return *this; }
    // "[GenericPropertyData: Id=<id>, Type=<type>, Value=<value>]".
    std::string ToString() const;

    HF_JSON_FIELDS(GenericPropertyData, id, type, value)
};

} // namespace fw
