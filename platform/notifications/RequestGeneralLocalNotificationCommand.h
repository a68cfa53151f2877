#pragma once
// RequestGeneralLocalNotificationCommand: runs each time the game goes to the background or quits.
// It clears the notifications the game scheduled last time, schedules the weekly general one (when
// a subclass supplies texts) and lets its subclass plan the rest. The game's ids run from
// FIRST_NOTIFICATION_ID up to below the event triggers' range. Made afresh for every dispatch.

#include "framework/kernel/injection/GameView.h"
#include "runtime/base/DateTime.h"
#include "runtime/base/TimeSpan.h"

#include <string>
#include <vector>

namespace platform {

class RequestGeneralLocalNotificationCommand : public fw::GameCommand {
    HF_INJECTABLE(RequestGeneralLocalNotificationCommand, fw::GameCommand);

public:
    static constexpr int FIRST_NOTIFICATION_ID = 1;

    void Execute() override;

    bool IsTestMode() const { return _isTestMode; }
    // The current id, then advances it; INVALID once the game's range is used up.
    int GenerateNotificationId();
    void ResetNotificationId() { _currNotificationId = FIRST_NOTIFICATION_ID; }

protected:
    virtual void AddExtraNotification() {}
    virtual void InitGeneralNotificationDatas() {}

    void ClearLocalNotifications();
    void InitLocalNotifications();
    // True when the notification module took it.
    bool ScheduleLocalNotification(const std::string& body, const std::string& name, base::DateTime fireDate,
                                   base::TimeSpan repeatInterval, std::string title = {});

    std::vector<std::string> m_GeneralNotificationTexts;

private:
    bool _isTestMode = false;
    int _currNotificationId = FIRST_NOTIFICATION_ID;
};

} // namespace platform
