#include "framework/kernel/boot/ConfigurationService.h"

#include "framework/kernel/boot/GameApplication.h"
#include "runtime/engine/core/Debug.h"

#include <exception>
#include <string>

namespace fw {

void ConfigurationService::Init() {
    // Runs inside the injector: a broken document must not stop whoever asked for the service.
    try {
        _connConfig = GameApplication::GetConfiguration("connection");
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("ConfigurationService: the connection configuration cannot be read: ") +
                                e.what());
        _connConfig = DataElement::Null();
    }
}

std::string ConfigurationService::GetConfigParam(const std::string& key) const {
    if (!_connConfig || _connConfig->IsNull() || !_connConfig->ContainsKey(key)) {
        return "N/A";
    }
    return DataElement::ToText((*_connConfig)[key]);
}

} // namespace fw
