#pragma once
// The configuration service: gives a framework configuration document by id. The kernel's default
// (ConfigurationServiceAdaptor) reads the merged documents of the framework folders; the injection
// context's ConfigurationService (ConfigurationService.h) answers the connection parameters.
#include "framework/data/DataElement.h"
#include "framework/kernel/boot/IService.h"

#include <string>

namespace fw {

class IConfigurationService : public virtual IService {
public:
    virtual DataElementPtr GetConfiguration(const std::string& id) = 0;
};

} // namespace fw
