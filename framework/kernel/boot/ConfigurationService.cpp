#include "framework/kernel/boot/ConfigurationService.h"

#include "framework/kernel/boot/GameApplication.h"

namespace fw {

void ConfigurationService::Init() {
    _connConfig = GameApplication::GetConfiguration("connection");
}

std::string ConfigurationService::GetConfigParam(const std::string& key) const {
    if (!_connConfig || _connConfig->IsNull() || !_connConfig->ContainsKey(key)) {
        return "N/A";
    }
    return DataElement::ToText((*_connConfig)[key]);
}

} // namespace fw
