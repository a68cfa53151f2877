#pragma once
// Notification: one local notification as the game plans it (id, reporting name, sender, shown
// texts, fire rule, campaign origin, extras, repeat period), with its three kinds of fire rule and
// the working copy the adapter may rewrite before scheduling. Plain values; a record shares its fire
// rule with its copies (rules are not changed once made).

#include "runtime/base/DateTime.h"
#include "runtime/base/SaturatedTime.h"
#include "runtime/base/TimeSpan.h"
#include "runtime/json/JsonFields.h"
#include "studio/core/util/JsonUtil.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

enum class NotificationFireType { Unknown = 0, Interval = 1, Time = 2, Dynamic = 3 };
HF_JSON_ENUM(NotificationFireType, Unknown, Interval, Time, Dynamic)
const char* NotificationFireTypeName(NotificationFireType type);

class INotificationFireInfo {
public:
    virtual ~INotificationFireInfo() = default;
    virtual NotificationFireType FireType() const = 0;
    virtual const std::string& FireKey() const = 0;
    // Local time; MinValue when the rule has no time of its own.
    virtual base::DateTime GetFireTime() const = 0;
    virtual std::string ToString() const = 0;
};

class NotificationIntervalFireInfo : public INotificationFireInfo {
public:
    NotificationFireType FireType() const override { return NotificationFireType::Interval; }
    const std::string& FireKey() const override { return fireKey; }
    // MinValue where the interval passes the calendar.
    base::DateTime GetFireTime() const override {
        return base::TryAdd(FireTime, FireInterval).value_or(base::DateTime::MinValue);
    }
    std::string ToString() const override;

    std::string fireKey;
    base::TimeSpan FireInterval;
    base::DateTime FireTime;
};

class NotificationTimeFireInfo : public INotificationFireInfo {
public:
    NotificationFireType FireType() const override { return NotificationFireType::Time; }
    const std::string& FireKey() const override { return fireKey; }
    base::DateTime GetFireTime() const override;
    std::string ToString() const override;

    std::string fireKey;
    base::DateTime FireTime;
    bool FireInUtc = false;
};

class NotificationDynamicFireInfo : public INotificationFireInfo {
public:
    NotificationFireType FireType() const override { return NotificationFireType::Dynamic; }
    const std::string& FireKey() const override { return fireKey; }
    base::DateTime GetFireTime() const override { return base::DateTime::MinValue; }
    std::string ToString() const override;

    std::string fireKey;
};

struct NotificationCampaignInfo {
    int CampaignId = 0;
    std::string CampaignName;
    std::string CampaignGroup;
    std::string ToString() const;
};

// What the adapter may rewrite just before scheduling.
struct NotificationDynamicInfo {
    std::string Title;
    std::string Text;
    base::DateTime FireTime;
};

struct Notification {
    static constexpr int INVALID_ID = -1;

    int Id = INVALID_ID;
    std::string Name;
    std::string Sender;
    std::string Title;
    std::string Text;
    std::shared_ptr<const INotificationFireInfo> FireInfo;
    std::optional<NotificationCampaignInfo> CampaignInfo;
    studio::ParamDictionary ExtraInfo = studio::ParamDictionary::object();
    base::TimeSpan RepeatInterval;

    // Id, name and sender; title and text; fire, campaign and extra info; repeat interval.
    std::string ToString() const;
};

} // namespace platform
