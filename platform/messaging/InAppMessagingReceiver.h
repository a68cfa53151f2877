#pragma once
// InAppMessagingReceiver: the game's receiver of in-app messages. It merges a clicked link's query
// parameters with the message's custom data (the link wins on a shared key) and passes the result
// on as extra information with the source "firebaseInAppMessaging". Owned by the in-app messaging
// manager.

#include "platform/messaging/IInAppMessagingPlatformBinding.h"

namespace platform {

class InAppMessagingReceiver : public IInAppMessagingReceiver {
public:
    static constexpr const char* TypeName = "InAppMessagingReceiver";
    static constexpr const char* SOURCE = "firebaseInAppMessaging";

    void OnActionInfoReceived(const std::optional<ActionInfo>& actionInfo, const Data& extraInfo) override;
    void OnDismissInfoReceived(const Data& extraInfo) override;

private:
    static void ReceiveInfo(std::initializer_list<const Data*> infos);
};

} // namespace platform
