#pragma once
// NotificationFactory: a notification to and from its flat parameter form, the string-keyed map in
// which event triggers, analytics parameters and the platform's intent data carry it. Keys outside
// the table below are extras. Malformed values never throw: they leave the field's default. Static.

#include "platform/notifications/Notification.h"
#include "studio/core/util/JsonUtil.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

class NotificationFactory {
public:
    static constexpr const char* PARAM_KEY_NOTIFICATION_ID = "notificationId";
    static constexpr const char* PARAM_KEY_NOTIFICATION_NAME = "notificationName";
    static constexpr const char* PARAM_KEY_NOTIFICATION_SENDER = "communicationSender";
    static constexpr const char* PARAM_KEY_NOTIFICATION_TITLE = "localNotifTitle";
    static constexpr const char* PARAM_VALUE_NOTIFICATION_TITLE_CANCEL = "CANCEL";
    static constexpr const char* PARAM_KEY_NOTIFICATION_TEXT = "localNotifText";
    static constexpr const char* PARAM_KEY_NOTIFICATION_FIRE_TYPE = "localNotifFireType";
    static constexpr const char* PARAM_KEY_NOTIFICATION_FIRE_KEY = "localNotifFireKey";
    static constexpr const char* PARAM_KEY_NOTIFICATION_FIRE_INTERVAL = "localNotifFireInterval";
    static constexpr const char* PARAM_KEY_NOTIFICATION_FIRE_TIME = "localNotifFireTime";
    static constexpr const char* PARAM_KEY_NOTIFICATION_FIRE_IN_UTC = "localNotifFireInUtc";
    static constexpr const char* PARAM_KEY_NOTIFICATION_REPEAT_INTERVAL = "localNotifRepeatInterval";
    static constexpr const char* PARAM_KEY_NOTIFICATION_CAMPAIGN_ID = "campaignId";
    static constexpr const char* PARAM_KEY_NOTIFICATION_CAMPAIGN_NAME = "campaignName";
    static constexpr const char* PARAM_KEY_NOTIFICATION_CAMPAIGN_GROUP = "cohortGroup";
    static constexpr const char* PARAM_KEY_DDNA_IS_PERSISTENT = "ddnaIsPersistent";

    // Nothing for a negative id or a missing or unknown fire rule.
    static std::optional<Notification> FromParams(const studio::ParamDictionary* parameters);
    // True (with the id, -1 when absent) when the title is exactly "CANCEL".
    static bool CancelFromParams(const studio::ParamDictionary* parameters, int& notificationId);
    // The reporting form (no title or text).
    static studio::ParamDictionary ToParams(const Notification& notification);
    static bool IsIdValid(int id) { return id >= 0; }
    static bool IsReservedKey(const std::string& key);

    static void AddBasicParams(studio::ParamDictionary& parameters, const Notification& notification);
    static void AddFireParams(studio::ParamDictionary& parameters, const INotificationFireInfo* fireInfo);
    static void AddCampaignParams(studio::ParamDictionary& parameters,
                                  const std::optional<NotificationCampaignInfo>& campaignInfo);
    static void AddExtraParams(studio::ParamDictionary& parameters, const studio::ParamDictionary& extraInfo);

    static void FromBasicParams(const studio::ParamDictionary* parameters, Notification& notification);
    static std::shared_ptr<const INotificationFireInfo>
    FromFireParams(const studio::ParamDictionary* parameters);
    static NotificationCampaignInfo FromCampaignParams(const studio::ParamDictionary* parameters);
    static studio::ParamDictionary FromExtraParams(const studio::ParamDictionary* parameters);
};

} // namespace platform
