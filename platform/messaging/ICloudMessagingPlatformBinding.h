#pragma once
// ICloudMessagingPlatformBinding: one platform's side of cloud messaging, chosen once by
// CloudMessagingBinding. OnReceiveMessage is raised on the main thread, once per message.
// ICloudMessagingPostConfiguration: a binding with work to do once the game is configured.

#include "platform/messaging/CloudMessagingReceiveType.h"
#include "runtime/base/Event.h"

#include <string>

namespace platform {

class ICloudMessagingPlatformBinding {
public:
    using ReceiveEvent = base::Event<const std::string&, CloudMessagingReceiveType>;
    virtual ~ICloudMessagingPlatformBinding() = default;
    virtual void Initialize() = 0;
    virtual void EnableDebugLog(bool enable) = 0;
    virtual ReceiveEvent& OnReceiveMessage() = 0;
};

class ICloudMessagingPostConfiguration {
public:
    virtual ~ICloudMessagingPostConfiguration() = default;
    virtual void OnConfigured() = 0;
};

} // namespace platform
