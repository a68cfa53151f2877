/*
 * Reports a notification's scheduling and its receipt as analytics events, both built by the same
 * helper from the notification's parameter form, so the two events carry their fields in the same
 * shape.
 */
#include "platform/notifications/GameNotificationUtil.h"

#include "analytics/MirraFlurry.h"
#include "platform/notifications/NotificationFactory.h"

namespace platform {

namespace {

analytics::MirraFlurry::Parameters GameNotificationUtilParameters(const Notification& notification) {
    analytics::MirraFlurry::Parameters parameters;
    const studio::ParamDictionary form = NotificationFactory::ToParams(notification);
    for (auto it = form.begin(); it != form.end(); ++it) {
        // Whole numbers and strings keep their own type, so the analytics side receives a number
        // as a number.
        if (it->is_number_integer()) {
            parameters[it.key()] = it->get<int>();
        } else if (it->is_string()) {
            parameters[it.key()] = it->get<std::string>();
        } else {
            // Anything else is sent as its JSON text, for example true as "true", so no field of
            // the form is dropped.
            parameters[it.key()] = it->dump();
        }
    }
    return parameters;
}

} // namespace

void GameNotificationUtil::RecordNotificationScheduledEvent(const Notification& notification) {
    analytics::MirraFlurry::LogEventDeltaDNA(EVENT_NAME_NOTIFICATION_SCHEDULED,
                                             GameNotificationUtilParameters(notification));
}

void GameNotificationUtil::RecordNotificationReceivedEvent(const Notification& notification) {
    analytics::MirraFlurry::LogEventDeltaDNA(EVENT_NAME_NOTIFICATION_RECEIVED,
                                             GameNotificationUtilParameters(notification));
}

} // namespace platform
