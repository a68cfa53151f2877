// The cloud save's parameters join every analytics event MirraFlurry sends.

#include "analytics/IEventParamsSource.h"
#include "online/save/BaaSSaveBridge.h"
#include "runtime/base/Provided.h"

namespace online {

namespace {

class BaaSEventParamsSource final : public analytics::IEventParamsSource {
public:
    void AddEventParams(const std::string& eventName, std::map<std::string, std::any>& parameters) override {
        BaaSSaveBridge::AddEventParams(eventName, parameters);
    }
};

BaaSEventParamsSource kBaaSEventParamsSource;
const base::Provided<analytics::IEventParamsSource>::Registrar kBaaSEventParamsRow{kBaaSEventParamsSource};

} // namespace

} // namespace online
