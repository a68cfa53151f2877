#pragma once
// InAppMessagingReceiver: takes the payloads of in-app messages from the messaging service and passes
// them on as extra information with the source "firebaseInAppMessaging". Owned by the in-app
// messaging manager.

namespace platform {

class InAppMessagingReceiver {
public:
    static constexpr const char* TypeName = "InAppMessagingReceiver";
};

} // namespace platform
