#pragma once
// InAppMessagingManager: the in-app messaging service. It takes the receiver of the messages, is
// started early and told once its configuration is in place; the native side is the SDK stand-in,
// which journals each call. One instance per engine world; main thread only.

#include "platform/messaging/InAppMessagingReceiver.h"
#include "studio/core/singleton/GeneralSingleton.h"

#include <memory>

namespace platform {

class InAppMessagingManager : public studio::GeneralDefaultSingleton<InAppMessagingManager> {
public:
    void set_Receiver(std::shared_ptr<InAppMessagingReceiver> receiver);
    const std::shared_ptr<InAppMessagingReceiver>& Receiver() const { return _receiver; }
    void Initialize();
    void OnConfigured();

private:
    std::shared_ptr<InAppMessagingReceiver> _receiver;
};

} // namespace platform
