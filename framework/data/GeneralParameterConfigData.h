#pragma once
// One typed named parameter of the configuration table "general_parameter_config": a text value
// with its type word ("string", "int", "float", "bool"), read by services through
// GeneralParameterConfigModel with a default. Owned by that model, which hands out clones.

#include "framework/data/IConfigData.h"
#include "runtime/json/JsonFields.h"

#include <string>

namespace fw {

struct GeneralParameterConfigData : IConfigData {
    std::string id;
    std::string type;
    std::string value;
    std::string description;

    std::string GetTableName() const override { return "general_parameter_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override {
        return "GeneralParameterConfigData: Id:" + id + ", Type:" + type + ", Value:" + value +
               ", Description:" + description;
    }
    GeneralParameterConfigData Clone() const { return *this; }

    HF_JSON_FIELDS(GeneralParameterConfigData, id, type, value, description)
};

} // namespace fw
