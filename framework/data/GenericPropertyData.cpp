#include "framework/data/GenericPropertyData.h"

namespace fw {

std::string PropertyTypeName(PropertyType type) {
    switch (type) {
    case PropertyType::Bool:
        return "Bool";
    case PropertyType::Float:
        return "Float";
    case PropertyType::Image:
        return "Image";
    case PropertyType::Int:
        return "Int";
    case PropertyType::Template:
        return "Template";
    case PropertyType::String:
        return "String";
    }
    return std::to_string(static_cast<int>(type));
}

std::string GenericPropertyData::ToString() const {
    return "[GenericPropertyData: Id=" + id + ", Type=" + PropertyTypeName(type) + ", Value=" + value + "]";
}

} // namespace fw
