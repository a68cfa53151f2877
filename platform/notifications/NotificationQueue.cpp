/*
 * Keeps at most one notification per id in an ordered map and logs additions and actual removals.
 */
#include "platform/notifications/NotificationQueue.h"

#include "platform/notifications/NotificationUtil.h"

namespace platform {

void NotificationQueue::Add(const Notification& notification) {
    NotificationUtil::Log(studio::LogUtil::LogLevel::Error, "NotificationQueue->Add",
                          "notification: " + notification.ToString());
    // Assigning through the subscript overwrites, so the last Add for an id wins.
    _items[notification.Id] = notification;
}

void NotificationQueue::Remove(int notificationId) {
    // An unknown id is ignored and leaves no log entry.
    if (_items.erase(notificationId) > 0) {
        NotificationUtil::Log(studio::LogUtil::LogLevel::Warning, "NotificationQueue->Remove",
                              "notification id: " + std::to_string(notificationId));
    }
}

} // namespace platform
