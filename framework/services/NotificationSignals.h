#pragma once
// What listeners of received and clicked notifications are told: the notification's record, and
// the signals that carry one clicked notification or the list received. Bound as cross-context
// singletons in the main context; no provider of this framework delivers notifications.
#include "runtime/inject/Signal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fw {

struct NotificationData {
    std::string title;
    std::string text;
    std::int32_t id = 0;
    std::string userData;
};

class NotificationClickedSignal : public inject::Signal<NotificationData> {};
class NotificationsReceivedSignal : public inject::Signal<std::vector<NotificationData>> {};

} // namespace fw
