#pragma once
// Operations on an ordered list of generic properties. Every getter creates the property when it is
// missing (so getters change the list); an existing property keeps its type and the setters change
// only its value. Numbers are read with the invariant float reading (white space, a sign, a
// decimal point, thousands separators and an exponent accepted); a value that is not a number
// raises base::FormatException and stays in the list. Static helpers over the caller's list.

#include "framework/data/GenericPropertyData.h"

#include <string>
#include <vector>

namespace fw {

class GenericPropertyListExtensions {
public:
    // Position of the first property with the id, appending (id, type, defaultValue) when none.
    static int GetIndexOrCreate(std::vector<GenericPropertyData>& properties, const std::string& id,
                                PropertyType type, const std::string& defaultValue);
    // True only for the stored value "true"; a missing property is added as (Bool, "False").
    static bool GetBoolProperty(std::vector<GenericPropertyData>& properties, const std::string& id);
    // The value read as a float; a missing property is added as (Int, "0").
    static float GetIntProperty(std::vector<GenericPropertyData>& properties, const std::string& id);
    // The value read as a float; a missing property is added as (Float, "0").
    static float GetFloatProperty(std::vector<GenericPropertyData>& properties, const std::string& id);
    // The stored text; a missing property is added as (String, "").
    static std::string GetStringProperty(std::vector<GenericPropertyData>& properties, const std::string& id);
    // The same as GetStringProperty (a missing property is added with type String, not Image).
    static std::string GetImageProperty(std::vector<GenericPropertyData>& properties, const std::string& id);
    // Stores "true" or "false"; a missing property is added as Bool.
    static void SetProperty(std::vector<GenericPropertyData>& properties, const std::string& id, bool value);
    static void SetProperty(std::vector<GenericPropertyData>& properties, const std::string& id,
                            PropertyType type, const std::string& value);

    // The invariant float reading used above; throws base::FormatException.
    static float ParseFloat(const std::string& text);
};

} // namespace fw
