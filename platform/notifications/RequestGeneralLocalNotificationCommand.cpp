/*
 * Rebuilds the game's own notification plan: it clears the old one, schedules a weekly reminder
 * with a randomly chosen text and then calls a hook for further ones. The reminder takes its id
 * from a counter that the clearing step rewinds, so clearing has to come first. Test mode replaces
 * the random day and hour with a fixed noon and logs the choices.
 */
#include "platform/notifications/RequestGeneralLocalNotificationCommand.h"

#include "platform/native/MirraPluginManager.h"
#include "platform/notifications/ETNotificationFactory.h"
#include "platform/notifications/Notification.h"
#include "runtime/base/Format.h"
#include "runtime/base/OnExit.h"
#include "runtime/base/SaturatedTime.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Random.h"
#include "studio/core/debug/CommonDebugData.h"
#include "studio/core/localization/MirraLocalization.h"

#include <cstdint>
#include <optional>

namespace platform {

void RequestGeneralLocalNotificationCommand::Execute() {
    _isTestMode = studio::CommonDebugData::IsNotificationTestModeEnabled();
    // Retained before the guard exists, so Release always has a Retain to match.
    Retain();
    // Released however the plan ends, a throw from one of its parts included.
    const base::OnExit release{[this] { Release(); }};
    // Ids restart at FIRST_NOTIFICATION_ID here. The weekly reminder is planned before the extras,
    // so it takes the first id whenever there are texts for it.
    ClearLocalNotifications();
    InitLocalNotifications();
    AddExtraNotification();
}

void RequestGeneralLocalNotificationCommand::ClearLocalNotifications() {
    MirraPluginManager::ClearLocalNotifications();
    ResetNotificationId();
}

int RequestGeneralLocalNotificationCommand::GenerateNotificationId() {
    // The last id given out is FIRST_TRIGGER_ID - 1. From then on the counter stands still and
    // each call returns INVALID_ID until the next reset.
    if (_currNotificationId >= ETNotificationFactory::FIRST_TRIGGER_ID) {
        return Notification::INVALID_ID;
    }
    return _currNotificationId++;
}

void RequestGeneralLocalNotificationCommand::InitLocalNotifications() {
    // The base hook adds no texts, so without a subclass that fills the list there is no weekly
    // reminder.
    InitGeneralNotificationDatas();
    if (m_GeneralNotificationTexts.empty()) {
        return;
    }
    const base::DateTime today = base::DateTime::Today();
    const int dayOfWeek = static_cast<int>(today.DayOfWeek());
    std::optional<base::DateTime> fireDate;
    if (_isTestMode) {
        // With dayOfWeek 3 this is 3 * 24 + 12 = 84 hours after midnight, which is noon three days
        // ahead.
        fireDate = base::TryAdd(
            today, base::SaturatedSpan(std::int64_t{6 - dayOfWeek} * 24 + 12, base::SecondsPerHour));
    } else {
        // The integer range excludes its upper bound, so r is -1, 0 or 1 and shifts the day by at
        // most one. With dayOfWeek 3, r = -1 and h = 18, the span is 3 - 1 + 0.75 = 2.75 days:
        // 18:00 two days ahead.
        const int r = engine::Random::Range(-1, 2);
        const float h = engine::Random::Range(10.0f, 22.0f);
        if (const auto span = base::SaturatedRealSpan(6 - dayOfWeek + r + h / 24.0, base::SecondsPerDay)) {
            fireDate = base::TryAdd(today, *span);
        }
    }
    // The chosen moment can already be past: with dayOfWeek 6 and r = -1 it falls on yesterday.
    // One week more always brings it into the future.
    if (fireDate && *fireDate <= base::DateTime::Now()) {
        fireDate = base::TryAdd(*fireDate, base::SaturatedSpan(7, base::SecondsPerDay));
    }
    // Near the calendar's end the week's reminder has no day to fall on.
    if (!fireDate) {
        engine::Debug::LogError("RequestGeneralLocalNotificationCommand->InitLocalNotifications: the weekly "
                                "reminder after " +
                                today.ToString() + " is past the calendar; not scheduled");
        return;
    }
    if (_isTestMode) {
        engine::Debug::LogError(base::Format("下次推送时间:{0}年{1}月{2}日{3}时", fireDate->Year(),
                                             fireDate->Month(), fireDate->Day(), fireDate->Hour()));
    }
    const int index = engine::Random::Range(0, static_cast<int>(m_GeneralNotificationTexts.size()));
    const std::string& key = m_GeneralNotificationTexts[index];
    if (_isTestMode) {
        engine::Debug::LogError(base::Format("{0}->InitLocalNotifications: index: {1}], text: {2}",
                                             "RequestGeneralLocalNotificationCommand", index, key));
    }
    // The drawn day, hour and text repeat every seven days until the next run clears them and
    // draws again.
    ScheduleLocalNotification(studio::MirraLocalization::Get(key), "general_weekly", *fireDate,
                              base::TimeSpan::FromDays(7));
}

bool RequestGeneralLocalNotificationCommand::ScheduleLocalNotification(const std::string& body,
                                                                       const std::string& name,
                                                                       base::DateTime fireDate,
                                                                       base::TimeSpan repeatInterval,
                                                                       std::string title) {
    if (title.empty()) {
        title = studio::MirraLocalization::Get("txt_notification_title_default");
    }
    // The id is used up even when the plugin then refuses the notification; later ones simply get
    // the following ids.
    const int id = GenerateNotificationId();
    if (id == Notification::INVALID_ID) {
        engine::Debug::LogError(
            "RequestGeneralLocalNotificationCommand->ScheduleLocalNotification: no id left for " + name +
            "; not scheduled");
        return false;
    }
    const bool scheduled =
        MirraPluginManager::ScheduleLocalNotification(id, title, body, name, fireDate, repeatInterval);
    if (_isTestMode) {
        engine::Debug::LogError(base::Format(
            "{0}->ScheduleLocalNotification: title: {1}, body: {2}, name: {3}, fireDate: {4}, interval: {5}",
            "RequestGeneralLocalNotificationCommand", title, body, name, fireDate.ToString(),
            repeatInterval.ToString()));
    }
    return scheduled;
}

} // namespace platform
