#pragma once
// ETNotificationFactory: the event-triggered notifications. Init loads the configuration asset and
// starts watching the analytics events; Send turns an entry into a trigger for the notification
// manager, at most once per the entry's show interval (the last send is stored in
// "EventTrigger_Notification_{id}"). Entry ids must lie at or above FIRST_TRIGGER_ID, apart from the
// ids the game's own planned notifications use. Static, state per engine world; main thread.

#include "platform/notifications/ETNotificationConfigFile.h"
#include "platform/notifications/ETNotificationHandle.h"

#include <string>

namespace platform {

class ETNotificationFactory {
public:
    static constexpr const char* PREFS_KEY_SEND_TIME = "EventTrigger_Notification_{0}";
    // The stored form of a send time; the older form with a stray space is still read.
    static constexpr const char* SEND_TIME_FORMAT = "yyyy-MM-dd HH:mm:ss";
    static constexpr const char* LEGACY_SEND_TIME_FORMAT = "yyyy-MM -dd HH:mm:ss";
    static constexpr int FIRST_TRIGGER_ID = 1000;

    static void Init();
    static const ETNotificationConfigFile* ConfigFile();
    static void Send(const std::string& id);
    static bool GetSendEnable(const ETNotificationItemData* item);
    static void SaveSendTime(const ETNotificationItemData* item);
    static std::string SendTimeKey(const ETNotificationItemData& item);
};

} // namespace platform
