#include "framework/kernel/boot/ConfigurationService.h"

#include "framework/kernel/boot/GameApplication.h"

#include <string>

namespace fw {

void ConfigurationService::Init() {
    // The kernel's reader logs a broken document and answers the null element for it.
    _connConfig = GameApplication::GetConfiguration("connection");
}

std::string ConfigurationService::GetConfigParam(const std::string& key) const {
    if (!_connConfig || _connConfig->IsNull() || !_connConfig->ContainsKey(key)) {
        return "N/A";
    }
    return DataElement::ToText((*_connConfig)[key]);
}

} // namespace fw
