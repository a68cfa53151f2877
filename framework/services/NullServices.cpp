#include "framework/services/NullServices.h"

#include "runtime/engine/core/Debug.h"

namespace fw {

void NullBillingService::InitBilling() {
    engine::Debug::Log("Init Billing");
}

std::shared_ptr<ILocalGameNotifiation> NullNotifications::Schedule(const std::string& title, const std::string& body,
                                                                 const std::string& image, base::DateTime time) {
    auto notification = std::make_shared<LocalGameNotification>(title, body, image, time);
    _pending.push_back(notification);
    return notification;
}

bool NullNotificationService::Initialize() {
    engine::Debug::Log("Init Notification Service");
    return true;
}

void NullNotificationService::PostNotification(const std::string&, const std::string&, std::int32_t,
                                               const std::string&) {
    engine::Debug::Log("post Notification");
}

void NullNotificationService::ScheduleNotification(base::DateTime, const std::string&, const std::string&,
                                                   std::int32_t, const std::string&) {
    engine::Debug::Log("schedule Notification");
}

void NullNotificationService::ScheduleNotificationRepeating(base::DateTime, std::int32_t, const std::string&,
                                                            const std::string&, std::int32_t, const std::string&) {
    engine::Debug::Log("schedule repeating Notification");
}

void NullNotificationService::CancelNotification(std::int32_t id) {
    engine::Debug::Log("cancel Notification id: " + std::to_string(id));
}

void NullNotificationService::HideNotification(std::int32_t id) {
    engine::Debug::Log("hide Notification id: " + std::to_string(id));
}

void NullNotificationService::CancelAllNotifications() {
    engine::Debug::Log("cancel all Notifications");
}

void NullNotificationService::HideAllNotifications() {
    engine::Debug::Log("hide all Notifications");
}

} // namespace fw
