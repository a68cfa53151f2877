#pragma once
// MirraPluginManager: the studio's way to the device's native plug-ins: the run-time permission
// prompt, the photo gallery, the toast, the push registration, the privacy and terms pages and the
// in-game alert. Here they are the stand-ins of runtime/sdk. Static; the alert's answer and the page
// addresses are kept per engine world. Main thread.

#include "runtime/base/DateTime.h"
#include "runtime/base/TimeSpan.h"
#include "runtime/engine/routines/Routine.h"

#include <functional>
#include <set>
#include <string>

namespace engine {
class Transform;
}

namespace platform {

class MirraPluginManager {
public:
    static constexpr const char* PREFS_KEY_NOTIFICATION_IDS = "game_local_notif_ids";

    // Schedules one notification (sender "in_game", fired at fireDate, repeated by the interval) and
    // remembers its id only when the notification module took it. True when it did.
    static bool ScheduleLocalNotification(int id, const std::string& title, const std::string& body,
                                          const std::string& name, base::DateTime fireDate,
                                          base::TimeSpan repeatInterval);
    // Once the notification module is started: cancels every remembered notification (scheduled
    // and shown), forgets them and corrects the badge (at most 1).
    static void ClearLocalNotifications();
    static void LoadScheduledNotificationIds();
    static void SaveScheduledNotificationIds();
    static const std::set<int>& ScheduledNotificationIds();

    // A frame-stepped routine: logs "RequestPermission: [<permission>] <rationale>", waits for the end
    // of the frame and calls endAction (when given) with the device's answer. The stand-in refuses
    // every permission a test has not granted.
    static engine::Routine RequestPermission(std::string permission, std::string rationale,
                                             std::function<void(bool)> endAction);
    // Copies the picture file into the photo gallery under the title; true when it got there.
    static bool SaveImageToPhotoAlbum(const std::string& path, const std::string& title);
    // A short (or long) native toast with the text.
    static void ShowToast(const std::string& text, bool shortDuration);
    // Registers the app for push notifications: asks the device for the notification permission
    // (the stand-in records the request as "notifications").
    static void RegisterNotifications();

    // Opens the address in the device's web view on Android; elsewhere does nothing.
    static void ShowURL(const std::string& url);
    static void showPrivacyPolicy();
    static void showTermsOfUse();
    // The page addresses of this build.
    static const std::string& PrivacyPolicyURL();
    static void set_PrivacyPolicyURL(std::string url);
    static const std::string& TermsOfUseURL();
    static void set_TermsOfUseURL(std::string url);

    // A routine: opens the alert template "ShowAlertViewUIPrefab" (not masked, over any open modal)
    // and waits for a press of one of its key buttons; 0.3 s of game time later endAction (when
    // given) hears whether it was the first button ("ShowAlertViewOne"). An alert that cannot open,
    // or cannot hear its buttons, answers false at once. One alert at a time.
    static engine::Routine ShowAlert(std::string title, std::string message, std::string firstButton,
                                     std::string secondButton, std::function<void(bool)> endAction = {});
    // Fills the opened alert's view with the title, message and button texts (an empty second text
    // leaves one centred button); set by the alert view's content code.
    using AlertContentFiller =
        std::function<void(engine::Transform& view, const std::string& title, const std::string& message,
                           const std::string& firstButton, const std::string& secondButton)>;
    static void set_AlertContentFiller(AlertContentFiller filler);
    static constexpr const char* AlertTemplate = "ShowAlertViewUIPrefab";
    static constexpr const char* AlertFirstButtonKey = "ShowAlertViewOne";
};

} // namespace platform
