#pragma once
// NotificationQueue: the event-triggered notifications held back while the game is in the
// foreground, by id; adding an id already present replaces the earlier one. Owned by the
// notification manager.

#include "platform/notifications/Notification.h"

#include <map>

namespace platform {

class NotificationQueue {
public:
    void Add(const Notification& notification);
    void Remove(int notificationId);
    const std::map<int, Notification>& Items() const { return _items; }
    bool IsEmpty() const { return _items.empty(); }

private:
    std::map<int, Notification> _items;
};

} // namespace platform
