/*
 * Converts notifications to and from the flat parameter dictionary used for incoming requests,
 * Android intent data and analytics. Each group of fields has its own add and read helper, so the
 * Android platform can reuse the groups it needs while FromParams and ToParams combine them. Keys
 * outside the reserved list are treated as extras, which share the same flat level as the
 * notification's own fields. Reading a whole notification demands a valid id and a known fire
 * type; the remaining fields may be missing.
 */
#include "platform/notifications/NotificationFactory.h"

#include "platform/notifications/NotificationUtil.h"

#include <array>

namespace platform {

namespace {

using Level = studio::LogUtil::LogLevel;
using studio::JsonUtil;

constexpr const char* kNotificationFactoryLog = "NotificationFactory->";

// Every parameter key of the module belongs here, or FromExtraParams would return it as an extra.
// The array size must equal the number of entries: a spare slot would hold a null pointer, which
// IsReservedKey would then compare with a string.
const std::array<const char*, 15> kNotificationFactoryKeys = {
    NotificationFactory::PARAM_KEY_NOTIFICATION_ID,
    NotificationFactory::PARAM_KEY_NOTIFICATION_NAME,
    NotificationFactory::PARAM_KEY_NOTIFICATION_SENDER,
    NotificationFactory::PARAM_KEY_NOTIFICATION_TITLE,
    NotificationFactory::PARAM_KEY_NOTIFICATION_TEXT,
    NotificationFactory::PARAM_KEY_NOTIFICATION_FIRE_TYPE,
    NotificationFactory::PARAM_KEY_NOTIFICATION_FIRE_KEY,
    NotificationFactory::PARAM_KEY_NOTIFICATION_FIRE_INTERVAL,
    NotificationFactory::PARAM_KEY_NOTIFICATION_FIRE_TIME,
    NotificationFactory::PARAM_KEY_NOTIFICATION_FIRE_IN_UTC,
    NotificationFactory::PARAM_KEY_NOTIFICATION_REPEAT_INTERVAL,
    NotificationFactory::PARAM_KEY_NOTIFICATION_CAMPAIGN_ID,
    NotificationFactory::PARAM_KEY_NOTIFICATION_CAMPAIGN_NAME,
    NotificationFactory::PARAM_KEY_NOTIFICATION_CAMPAIGN_GROUP,
    NotificationFactory::PARAM_KEY_DDNA_IS_PERSISTENT,
};

int NotificationFactoryId(const studio::ParamDictionary* parameters) {
    int id = Notification::INVALID_ID;
    if (!JsonUtil::GetParamInt(parameters, NotificationFactory::PARAM_KEY_NOTIFICATION_ID, id)) {
        // Resets whatever a failed read may have left in id, so callers can rely on INVALID_ID
        // (-1) for a missing or unreadable value.
        id = Notification::INVALID_ID;
    }
    return id;
}

} // namespace

// Exact, case-sensitive match, so a key that differs only in case counts as an extra.
bool NotificationFactory::IsReservedKey(const std::string& key) {
    for (const char* k : kNotificationFactoryKeys) {
        if (key == k) {
            return true;
        }
    }
    return false;
}

// Returns nullopt, with a warning, for an invalid id or an unknown fire type. The id is tested
// first, so a payload with both problems reports only the id.
std::optional<Notification> NotificationFactory::FromParams(const studio::ParamDictionary* parameters) {
    const std::string key = std::string(kNotificationFactoryLog) + "FromParams";
    Notification notification;
    notification.Id = NotificationFactoryId(parameters);
    if (!IsIdValid(notification.Id)) {
        NotificationUtil::Log(Level::Warning, key, "invalid notification id");
        return std::nullopt;
    }
    notification.FireInfo = FromFireParams(parameters);
    if (!notification.FireInfo) {
        NotificationUtil::Log(Level::Warning, key, "invalid fire info");
        return std::nullopt;
    }
    notification.CampaignInfo = FromCampaignParams(parameters);
    notification.ExtraInfo = FromExtraParams(parameters);
    // Title and text are read here and not in FromBasicParams, because the Android platform shares
    // that helper but takes these two from the intent's own fields.
    notification.Title = JsonUtil::GetParamString(parameters, PARAM_KEY_NOTIFICATION_TITLE);
    notification.Text = JsonUtil::GetParamString(parameters, PARAM_KEY_NOTIFICATION_TEXT);
    // The result is ignored on purpose of being optional: a payload without a repeat period is
    // still accepted.
    JsonUtil::GetParamTimeSpan(parameters, PARAM_KEY_NOTIFICATION_REPEAT_INTERVAL,
                               notification.RepeatInterval);
    FromBasicParams(parameters, notification);
    return notification;
}

// A cancel request is an ordinary parameter set whose title equals a reserved value. True means
// only that the title matched: the id may still be INVALID_ID, so the caller must check it. On
// false the output is INVALID_ID as well, whatever it held before.
bool NotificationFactory::CancelFromParams(const studio::ParamDictionary* parameters, int& notificationId) {
    notificationId = Notification::INVALID_ID;
    if (JsonUtil::GetParamString(parameters, PARAM_KEY_NOTIFICATION_TITLE) !=
        PARAM_VALUE_NOTIFICATION_TITLE_CANCEL) {
        return false;
    }
    notificationId = NotificationFactoryId(parameters);
    return true;
}

studio::ParamDictionary NotificationFactory::ToParams(const Notification& notification) {
    studio::ParamDictionary parameters = studio::ParamDictionary::object();
    JsonUtil::AddParam(parameters, PARAM_KEY_NOTIFICATION_ID, notification.Id, false);
    AddBasicParams(parameters, notification);
    AddFireParams(parameters, notification.FireInfo.get());
    AddCampaignParams(parameters, notification.CampaignInfo);
    // Follows the notification's own groups because existing keys win over extras in
    // AddExtraParams.
    AddExtraParams(parameters, notification.ExtraInfo);
    // A notification that does not repeat carries no period key at all, rather than a zero one.
    if (notification.RepeatInterval > base::TimeSpan::Zero) {
        JsonUtil::AddParam(parameters, PARAM_KEY_NOTIFICATION_REPEAT_INTERVAL,
                           notification.RepeatInterval.ToString(), false);
    }
    return parameters;
}

void NotificationFactory::AddBasicParams(studio::ParamDictionary& parameters,
                                         const Notification& notification) {
    JsonUtil::AddParam(parameters, PARAM_KEY_NOTIFICATION_SENDER, notification.Sender, false);
    JsonUtil::AddParam(parameters, PARAM_KEY_NOTIFICATION_NAME, notification.Name, false);
}

// Type and key are written for every rule, then the fields of the concrete class. A dynamic rule
// has nothing further to add, and a null rule leaves the dictionary untouched.
void NotificationFactory::AddFireParams(studio::ParamDictionary& parameters,
                                        const INotificationFireInfo* fireInfo) {
    if (fireInfo == nullptr) {
        return;
    }
    JsonUtil::AddParam(parameters, PARAM_KEY_NOTIFICATION_FIRE_TYPE,
                       std::string(NotificationFireTypeName(fireInfo->FireType())), false);
    JsonUtil::AddParam(parameters, PARAM_KEY_NOTIFICATION_FIRE_KEY, fireInfo->FireKey(), false);
    if (auto* interval = dynamic_cast<const NotificationIntervalFireInfo*>(fireInfo)) {
        // Only the length is stored, not the base time it counts from; FromFireParams sets a new
        // base on reading.
        JsonUtil::AddParam(parameters, PARAM_KEY_NOTIFICATION_FIRE_INTERVAL,
                           interval->FireInterval.ToString(), false);
    } else if (auto* time = dynamic_cast<const NotificationTimeFireInfo*>(fireInfo)) {
        // Stores the raw time beside its UTC flag, not the result of GetFireTime. A rule for 10:00
        // UTC stays 10:00 with the flag set and is converted on use; storing the local time with
        // that flag would shift it twice.
        JsonUtil::AddParam(parameters, PARAM_KEY_NOTIFICATION_FIRE_TIME, time->FireTime.ToString(), false);
        JsonUtil::AddParam(parameters, PARAM_KEY_NOTIFICATION_FIRE_IN_UTC, time->FireInUtc, false);
    }
}

void NotificationFactory::AddCampaignParams(studio::ParamDictionary& parameters,
                                            const std::optional<NotificationCampaignInfo>& campaignInfo) {
    if (!campaignInfo) {
        return;
    }
    JsonUtil::AddParam(parameters, PARAM_KEY_NOTIFICATION_CAMPAIGN_ID, campaignInfo->CampaignId, false);
    JsonUtil::AddParam(parameters, PARAM_KEY_NOTIFICATION_CAMPAIGN_NAME, campaignInfo->CampaignName, false);
    JsonUtil::AddParam(parameters, PARAM_KEY_NOTIFICATION_CAMPAIGN_GROUP, campaignInfo->CampaignGroup, false);
}

// Merges extras without overwriting: a key already in the dictionary keeps its value. Nulls and
// empty strings are left out, but zero, false and empty containers are kept.
void NotificationFactory::AddExtraParams(studio::ParamDictionary& parameters,
                                         const studio::ParamDictionary& extraInfo) {
    if (!extraInfo.is_object()) {
        return;
    }
    for (auto it = extraInfo.begin(); it != extraInfo.end(); ++it) {
        // The is_string test has to precede get_ref, which throws when the value is of another
        // type.
        if (it->is_null() || (it->is_string() && it->get_ref<const std::string&>().empty())) {
            continue;
        }
        if (!parameters.contains(it.key())) {
            parameters[it.key()] = *it;
        }
    }
}

// Assigns both fields unconditionally, so anything the notification held in them before is
// replaced.
void NotificationFactory::FromBasicParams(const studio::ParamDictionary* parameters,
                                          Notification& notification) {
    notification.Sender = JsonUtil::GetParamString(parameters, PARAM_KEY_NOTIFICATION_SENDER);
    notification.Name = JsonUtil::GetParamString(parameters, PARAM_KEY_NOTIFICATION_NAME);
}

std::shared_ptr<const INotificationFireInfo>
NotificationFactory::FromFireParams(const studio::ParamDictionary* parameters) {
    // Starts as Unknown so that a missing type falls through to the warning and the null result.
    NotificationFireType type = NotificationFireType::Unknown;
    JsonUtil::GetParamEnum(parameters, PARAM_KEY_NOTIFICATION_FIRE_TYPE, type);
    const std::string fireKey = JsonUtil::GetParamString(parameters, PARAM_KEY_NOTIFICATION_FIRE_KEY);
    switch (type) {
    case NotificationFireType::Dynamic: {
        auto info = std::make_shared<NotificationDynamicFireInfo>();
        info->fireKey = fireKey;
        return info;
    }
    case NotificationFireType::Time: {
        auto info = std::make_shared<NotificationTimeFireInfo>();
        info->fireKey = fireKey;
        if (!JsonUtil::GetParamDateTime(parameters, PARAM_KEY_NOTIFICATION_FIRE_TIME, info->FireTime)) {
            // An unreadable time does not reject the rule. It is kept with MinValue, so FromParams
            // still succeeds and the caller has to deal with that time.
            info->FireTime = base::DateTime::MinValue;
        }
        info->FireInUtc = JsonUtil::GetParamInt(parameters, PARAM_KEY_NOTIFICATION_FIRE_IN_UTC) != 0;
        return info;
    }
    case NotificationFireType::Interval: {
        auto info = std::make_shared<NotificationIntervalFireInfo>();
        info->fireKey = fireKey;
        JsonUtil::GetParamTimeSpan(parameters, PARAM_KEY_NOTIFICATION_FIRE_INTERVAL, info->FireInterval);
        // The interval counts from the moment of reading: two hours read at 14:00 makes
        // GetFireTime return 16:00. Reading the same parameters later gives a later fire time.
        info->FireTime = base::DateTime::Now();
        return info;
    }
    case NotificationFireType::Unknown:
        break;
    }
    NotificationUtil::Log(Level::Warning, std::string(kNotificationFactoryLog) + "FromFireParams",
                          "unknown fire type");
    // Null makes FromParams reject the whole notification, while the Android platform keeps the
    // notification without a rule.
    return nullptr;
}

// Returns a plain value, so assigning it to the optional CampaignInfo always fills it, even when
// no campaign key was present. A filled optional is therefore no proof that the notification came
// from a campaign.
NotificationCampaignInfo NotificationFactory::FromCampaignParams(const studio::ParamDictionary* parameters) {
    NotificationCampaignInfo info;
    info.CampaignId = JsonUtil::GetParamInt(parameters, PARAM_KEY_NOTIFICATION_CAMPAIGN_ID);
    info.CampaignName = JsonUtil::GetParamString(parameters, PARAM_KEY_NOTIFICATION_CAMPAIGN_NAME);
    info.CampaignGroup = JsonUtil::GetParamString(parameters, PARAM_KEY_NOTIFICATION_CAMPAIGN_GROUP);
    return info;
}

// Collects what the module does not own. With a reserved id key, an unreserved score of 5 and an
// unreserved empty note, only the score comes back.
studio::ParamDictionary NotificationFactory::FromExtraParams(const studio::ParamDictionary* parameters) {
    studio::ParamDictionary extras = studio::ParamDictionary::object();
    // Null or non-object input gives an empty object, not a null value, so the result can always
    // be iterated and merged.
    if (parameters == nullptr || !parameters->is_object()) {
        return extras;
    }
    for (auto it = parameters->begin(); it != parameters->end(); ++it) {
        const bool empty = it->is_null() || (it->is_string() && it->get_ref<const std::string&>().empty());
        if (!empty && !IsReservedKey(it.key())) {
            extras[it.key()] = *it;
        }
    }
    return extras;
}

} // namespace platform
