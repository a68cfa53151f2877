#pragma once
// The connection parameters of the framework configuration, for the injection context's users (the
// start chain's development-server check, the debug panel). One shared instance, made by the
// injector, which reads the "connection" document once through its post-construct Init.
#include "framework/data/DataElement.h"
#include "runtime/inject/Injectable.h"

#include <string>

namespace fw {

class ConfigurationService {
    HF_INJECTABLE(ConfigurationService);

public:
    virtual ~ConfigurationService() = default;
    void Init();
    HF_POST_CONSTRUCT(Init);
    std::string GetServerUrl() const { return GetConfigParam("server"); }
    // "N/A" when the document or the key is absent, or before Init.
    std::string GetConfigParam(const std::string& key) const;

private:
    DataElementPtr _connConfig;
};

} // namespace fw
