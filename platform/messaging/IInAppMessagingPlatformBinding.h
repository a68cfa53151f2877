#pragma once
// IInAppMessagingPlatformBinding: one platform's side of in-app messaging, chosen once by
// InAppMessagingBinding; its four events are raised on the main thread. IInAppMessagingPostConfiguration:
// a binding with work once the game is configured. IInAppMessagingReceiver: the game side that acts
// on accepted clicks and dismissals.

#include "platform/messaging/ActionInfoParser.h"
#include "platform/messaging/InAppMessage.h"
#include "runtime/base/Event.h"

#include <map>
#include <optional>
#include <string>

namespace platform {

class IInAppMessagingPlatformBinding {
public:
    using ClickEvent = base::Event<const InAppMessage*, const MessageAction*>;
    using MessageEvent = base::Event<const InAppMessage*>;
    using ErrorEvent = base::Event<const InAppMessage*, DisplayErrorReason>;

    virtual ~IInAppMessagingPlatformBinding() = default;
    virtual void Initialize() = 0;
    virtual ClickEvent& OnMessageClicked() = 0;
    virtual MessageEvent& OnMessageDismissed() = 0;
    virtual MessageEvent& OnImpressionDetected() = 0;
    virtual ErrorEvent& OnDisplayErrorEncountered() = 0;
    virtual void TriggerEvent(const std::string& eventName) = 0;
};

class IInAppMessagingPostConfiguration {
public:
    virtual ~IInAppMessagingPostConfiguration() = default;
    virtual void OnConfigured() = 0;
};

class IInAppMessagingReceiver {
public:
    using Data = std::optional<std::map<std::string, std::string>>;
    virtual ~IInAppMessagingReceiver() = default;
    virtual void OnActionInfoReceived(const std::optional<ActionInfo>& actionInfo, const Data& extraInfo) = 0;
    virtual void OnDismissInfoReceived(const Data& extraInfo) = 0;
};

} // namespace platform
