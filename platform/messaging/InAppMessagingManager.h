#pragma once
// InAppMessagingManager: the in-app messaging service. It hears the binding's four events, lets
// through only the first click or dismissal of a campaign (a campaign shown again right after is
// ignored until another campaign was accepted), parses the clicked link and hands the result to its
// receiver. One instance per engine world; main thread only.

#include "platform/messaging/ActionInfoParser.h"
#include "platform/messaging/IInAppMessagingPlatformBinding.h"
#include "platform/messaging/InAppMessagingReceiver.h"
#include "studio/core/singleton/GeneralSingleton.h"

#include <memory>

namespace platform {

class InAppMessagingManager : public studio::GeneralDefaultSingleton<InAppMessagingManager> {
public:
    void set_Receiver(std::shared_ptr<IInAppMessagingReceiver> receiver);
    const std::shared_ptr<IInAppMessagingReceiver>& Receiver() const { return _receiver; }
    void Initialize();
    void OnConfigured();

private:
    void InitDeepLink();
    void InitializeBinding();
    void OnMessageClicked(const InAppMessage* message, const MessageAction* action);
    void OnMessageDismissed(const InAppMessage* message);
    bool ReceiveMessage(const InAppMessage* message);

    ActionInfoParser _actionInfoParser;
    std::shared_ptr<IInAppMessagingReceiver> _receiver;
    std::string _lastReceivedMessageId;
    bool _isBound = false;
};

} // namespace platform
