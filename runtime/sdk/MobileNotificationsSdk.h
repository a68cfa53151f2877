#pragma once
// MobileNotificationsSdk: the stand-in of the device's local-notification service. It keeps the
// registered channels, the scheduled notifications (one per id; a second send replaces the first)
// and the ones shown in the notification area. FireDue moves every scheduled notification whose
// time has come on the wall clock to the shown set (a repeating one is scheduled again for its next
// moment), raising OnDisplayed while the app runs; TapDisplayed makes a shown one the notification
// that opened the app. Every call is journalled. One instance per engine world; main thread only.

#include "runtime/base/DateTime.h"
#include "runtime/base/Event.h"
#include "runtime/base/TimeSpan.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

class MobileNotificationsSdk {
public:
    enum class Importance { Default = 3, High = 4 };

    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        Importance importance = Importance::Default;
    };

    struct Request {
        int id = 0;
        std::string channel;
        std::string title;
        std::string text;
        std::string smallIcon;
        std::string largeIcon;
        base::DateTime fireTime;
        std::optional<base::TimeSpan> repeatInterval;
        std::string style;
        int number = 0;
        bool autoCancel = false;
        bool usesStopwatch = false;
        std::string group;
        bool groupSummary = false;
        std::string sortKey;
        bool groupAlertAll = true;
        bool showTimestamp = false;
        std::optional<base::DateTime> customTimestamp;
        std::string intentData;
    };

    // A notification shown (and possibly tapped) on the device.
    struct Intent {
        int id = 0;
        std::string channel;
        std::string title;
        std::string text;
        std::string intentData;
        base::DateTime shownTime;
    };

    static MobileNotificationsSdk& Current();

    void RegisterChannel(const Channel& channel);
    void SendNotification(const Request& request);
    void CancelScheduledNotification(int id);
    void CancelDisplayedNotification(int id);
    // The notification the user opened the app with, if any (kept until another tap replaces it).
    std::optional<Intent> GetLastNotificationIntent() const { return lastIntent_; }
    // Raised when a notification is shown while the app runs.
    base::Event<const Intent&>& OnDisplayed() { return onDisplayed_; }

    // --- Script ---
    // Shows every scheduled notification due by now; answers the ids shown, in time order.
    std::vector<int> FireDue();
    // The shown notification of the id opens the app; false when none is shown.
    bool TapDisplayed(int id);
    void SetAppRunning(bool running) { appRunning_ = running; }
    void ClearLastIntent() { lastIntent_.reset(); }

    const std::vector<Channel>& channels() const { return channels_; }
    const std::map<int, Request>& scheduled() const { return scheduled_; }
    const std::map<int, Intent>& displayed() const { return displayed_; }
    const std::vector<std::string>& calls() const { return calls_; }

private:
    std::vector<Channel> channels_;
    std::map<int, Request> scheduled_;
    std::map<int, Intent> displayed_;
    std::optional<Intent> lastIntent_;
    std::vector<std::string> calls_;
    base::Event<const Intent&> onDisplayed_;
    bool appRunning_ = true;
};

} // namespace sdk
