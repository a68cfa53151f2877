#pragma once
// Typed reads of the general parameters. Every getter answers the caller's default when the row is
// missing or stored as another type (both with a warning) or when the value does not parse (no
// warning), so a broken row never stops a service. Bound as a cross-context singleton.

#include "framework/data/ConfigModel.h"
#include "framework/data/GeneralParameterConfigData.h"

#include <string>

namespace fw {

class GeneralParameterConfigModel : public ConfigModel<GeneralParameterConfigData> {
public:
    std::string GetString(const std::string& id, const std::string& defaultValue) const;
    int GetInt(const std::string& id, int defaultValue) const;
    float GetFloat(const std::string& id, float defaultValue) const;
    bool GetBool(const std::string& id, bool defaultValue) const;

private:
    // The row's value when it exists with the type word; warns as the getter `op` otherwise.
    const GeneralParameterConfigData* Find(const std::string& id, const char* type, const char* op) const;
};

} // namespace fw
