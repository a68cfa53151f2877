#pragma once
// ETNotificationHandle: watches every analytics event the game sends and, on certain events,
// triggers or cancels one of the event-triggered notifications. Owned by the event-trigger factory.

#include "analytics/MirraFlurry.h"

#include <string>

namespace platform {

class ETNotificationHandle {
public:
    void OnSendEvent(const std::string& eventName, const analytics::MirraFlurry::Parameters& parameters);
    void SendEnergyReady(const std::string& eventName, const analytics::MirraFlurry::Parameters& parameters);
};

} // namespace platform
