#pragma once
// IEventParamsSource: adds the parameters a higher layer keeps for analytics events (the cloud
// save's) to an event before MirraFlurry sends it. Provided by that layer through
// base::Provided<IEventParamsSource>; without one the event goes as it was given.

#include "runtime/base/Provided.h"
#include <any>
#include <map>
#include <string>

namespace analytics {

class IEventParamsSource {
public:
    virtual ~IEventParamsSource() = default;
    virtual void AddEventParams(const std::string& eventName,
                                std::map<std::string, std::any>& parameters) = 0;
};
inline const base::Provided<IEventParamsSource>::Listing kEventParamsSourceSlot{
    "analytics::IEventParamsSource"};

} // namespace analytics
