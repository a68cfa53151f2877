#pragma once
// CloudMessagingDefaultBinding: cloud messaging on a platform without the plug-in. It only logs;
// its event is kept and never raised. Owned by CloudMessagingBinding.

#include "platform/messaging/ICloudMessagingPlatformBinding.h"

namespace platform {

class CloudMessagingDefaultBinding : public ICloudMessagingPlatformBinding {
public:
    void Initialize() override;
    void EnableDebugLog(bool enable) override;
    ReceiveEvent& OnReceiveMessage() override { return _onReceiveMessage; }

private:
    ReceiveEvent _onReceiveMessage;
};

} // namespace platform
