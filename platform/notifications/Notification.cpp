/*
 * Renders notifications, their fire rules and their campaign as readable text, and resolves a
 * clock-time rule to local time. Notification::ToString nests the text of its rule and campaign
 * and leaves the braces empty when either is absent.
 */
#include "platform/notifications/Notification.h"

#include "studio/core/logging/LogUtil.h"

namespace platform {

// NotificationFactory stores these strings as the fire type, so changing one changes the parameter
// form.
const char* NotificationFireTypeName(NotificationFireType type) {
    switch (type) {
    case NotificationFireType::Interval:
        return "Interval";
    case NotificationFireType::Time:
        return "Time";
    case NotificationFireType::Dynamic:
        return "Dynamic";
    case NotificationFireType::Unknown:
        break;
    }
    return "Unknown";
}

std::string NotificationIntervalFireInfo::ToString() const {
    return "FireType: Interval, FireKey: " + fireKey + ", FireInterval: " + FireInterval.ToString() +
           ", FireTime: " + FireTime.ToString();
}

// SpecifyKind relabels the stored time without shifting it, and ToLocalTime then converts it:
// 10:00 with FireInUtc set becomes 12:00 on a device at UTC+2. FireTime itself stays unconverted.
base::DateTime NotificationTimeFireInfo::GetFireTime() const {
    if (FireInUtc) {
        return base::DateTime::SpecifyKind(FireTime, base::DateTimeKind::Utc).ToLocalTime();
    }
    return FireTime;
}

std::string NotificationTimeFireInfo::ToString() const {
    return "FireType: Time, FireKey: " + fireKey + ", FireTime: " + FireTime.ToString() +
           ", FireInUtc: " + (FireInUtc ? "True" : "False");
}

std::string NotificationDynamicFireInfo::ToString() const {
    return "FireType: Dynamic, FireKey: " + fireKey;
}

std::string NotificationCampaignInfo::ToString() const {
    return "CampaignId: " + std::to_string(CampaignId) + ", CampaignName: " + CampaignName +
           ", CampaignGroup: " + CampaignGroup;
}

std::string Notification::ToString() const {
    std::string extras;
    if (ExtraInfo.is_object()) {
        bool first = true;
        for (auto it = ExtraInfo.begin(); it != ExtraInfo.end(); ++it) {
            if (!first) {
                extras += ", ";
            }
            first = false;
            // Strings are taken raw because dump would add quotes and escapes; other values go
            // through dump because get<std::string> throws on them.
            extras += it.key() + ": " + (it->is_string() ? it->get<std::string>() : it->dump());
        }
    }
    return "Id: " + std::to_string(Id) + ", Name: " + Name + ", Sender: " + Sender + "\n" +
           "Title: " + Title + ", Text: " + Text + "\n" + "FireInfo: {" +
           (FireInfo ? FireInfo->ToString() : std::string()) + "}\n" + "CampaignInfo: {" +
           (CampaignInfo ? CampaignInfo->ToString() : std::string()) + "}\n" + "ExtraInfo: {" + extras +
           "}\n" + "RepeatInterval: " + RepeatInterval.ToString();
}

} // namespace platform
