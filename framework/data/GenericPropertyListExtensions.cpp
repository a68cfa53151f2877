#include "framework/data/GenericPropertyListExtensions.h"

#include "runtime/base/FormatException.h"
#include "runtime/base/Number.h"

namespace fw {

float GenericPropertyListExtensions::ParseFloat(const std::string& text) {
    // Thousands separators are allowed in the integer part only.
    std::string cleaned;
    bool integerPart = true;
    for (char c : text) {
        if (c == '.' || c == 'e' || c == 'E') {
            integerPart = false;
        }
        if (c == ',' && integerPart && !cleaned.empty() && cleaned.back() >= '0' && cleaned.back() <= '9') {
            continue;
        }
        cleaned += c;
    }
    float result = 0;
    if (!base::TryParseFloat(cleaned, result)) {
        throw base::FormatException("Input string was not in a correct format: \"" + text + "\"");
    }
    return result;
}

int GenericPropertyListExtensions::GetIndexOrCreate(std::vector<GenericPropertyData>& properties,
                                                    const std::string& id, PropertyType type,
                                                    const std::string& defaultValue) {
    for (std::size_t i = 0; i < properties.size(); ++i) {
        if (properties[i].id == id) {
            return static_cast<int>(i);
        }
    }
    properties.emplace_back(id, type, defaultValue);
    return static_cast<int>(properties.size() - 1);
}

bool GenericPropertyListExtensions::GetBoolProperty(std::vector<GenericPropertyData>& properties,
                                                    const std::string& id) {
    const int i = GetIndexOrCreate(properties, id, PropertyType::Bool, "False");
    return properties[static_cast<std::size_t>(i)].value == "true";
}

float GenericPropertyListExtensions::GetIntProperty(std::vector<GenericPropertyData>& properties,
                                                    const std::string& id) {
    const int i = GetIndexOrCreate(properties, id, PropertyType::Int, "0");
    return ParseFloat(properties[static_cast<std::size_t>(i)].value);
}

float GenericPropertyListExtensions::GetFloatProperty(std::vector<GenericPropertyData>& properties,
                                                      const std::string& id) {
    const int i = GetIndexOrCreate(properties, id, PropertyType::Float, "0");
    return ParseFloat(properties[static_cast<std::size_t>(i)].value);
}

std::string GenericPropertyListExtensions::GetStringProperty(std::vector<GenericPropertyData>& properties,
                                                             const std::string& id) {
    const int i = GetIndexOrCreate(properties, id, PropertyType::String, "");
    return properties[static_cast<std::size_t>(i)].value;
}

std::string GenericPropertyListExtensions::GetImageProperty(std::vector<GenericPropertyData>& properties,
                                                            const std::string& id) {
    return GetStringProperty(properties, id);
}

void GenericPropertyListExtensions::SetProperty(std::vector<GenericPropertyData>& properties,
                                                const std::string& id, bool value) {
    SetProperty(properties, id, PropertyType::Bool, value ? "true" : "false");
}

void GenericPropertyListExtensions::SetProperty(std::vector<GenericPropertyData>& properties,
                                                const std::string& id, PropertyType type,
                                                const std::string& value) {
    const int i = GetIndexOrCreate(properties, id, type, value);
    properties[static_cast<std::size_t>(i)].value = value;
}

} // namespace fw
