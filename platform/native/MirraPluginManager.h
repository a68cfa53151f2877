#pragma once
// MirraPluginManager: the studio's way to small platform services: the privacy and terms pages,
// the local notifications scheduled for the time the player is away (their ids are kept in
// "game_local_notif_ids" and cancelled when the game comes back or starts again), the push
// registration, the run-time permission prompt, the photo gallery, the toast, the in-game alert,
// the application's settings page and the camera mirroring of a few device models.
//
// One component, on a child of the studio main controller, lives for the process; game code
// reaches it through MirraMainController::PluginManager(), or through the static members, whose
// state is kept per engine world. As a view of the game context it is given the general
// local-notification signal, which it dispatches when the game goes to the background or quits;
// the signal's command plans the notifications. Main thread only.

#include "framework/kernel/injection/GameView.h"
#include "framework/services/platform/LpxSignals.h"
#include "runtime/base/DateTime.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/base/TimeSpan.h"
#include "runtime/engine/routines/Routine.h"
#include "studio/core/localization/MirraLanguage.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace platform {

// What the manager is given when it registers; a clone of its template starts without it.
struct MirraPluginManagerInjected {
    std::shared_ptr<fw::RequestGeneralLocalNotificationSignal> requestGeneralLocalNotificationSignal;
};

class MirraPluginManager : public fw::GameView, public base::FreshOnCopyFields<MirraPluginManagerInjected> {
    HF_COMPONENT(MirraPluginManager, "platform::MirraPluginManager")
    HF_INJECTABLE(MirraPluginManager, fw::GameView);

public:
    static constexpr const char* PREFS_KEY_NOTIFICATION_IDS = "game_local_notif_ids";
    static constexpr const char* PERMISSION_CAMERA = "android.permission.CAMERA";
    static constexpr const char* PERMISSION_READ_EXTERNAL_STORAGE =
        "android.permission.READ_EXTERNAL_STORAGE";
    static constexpr const char* PERMISSION_WRITE_EXTERNAL_STORAGE =
        "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr const char* PermissionRequestFlag = "PermissionRequestFlag";

    MirraPluginManager();
    MirraPluginManager(const MirraPluginManager&) = default;

    HF_INJECT_HELD(std::shared_ptr<fw::RequestGeneralLocalNotificationSignal>, requestGeneralLocalNotificationSignal);

    // --- Local notifications (static: the command that plans them calls these) ---
    // Schedules one notification (sender "in_game", fired at fireDate, repeated by the interval) and
    // remembers its id only when the notification module took it. True when it did.
    static bool ScheduleLocalNotification(int id, const std::string& title, const std::string& body,
                                          const std::string& name, base::DateTime fireDate,
                                          base::TimeSpan repeatInterval);
    // Once the notification module is started: cancels every remembered notification (scheduled
    // and shown), forgets them and corrects the badge (at most 1). Waits for the module when it is
    // not started yet; the stored list stays as it was meanwhile.
    static void ClearLocalNotifications();
    static void LoadScheduledNotificationIds();
    static void SaveScheduledNotificationIds();
    static const std::set<int>& ScheduledNotificationIds();

    // --- Push, pages, permission, gallery, toast ---
    // Registers the device for push messages (the push manager's own registration).
    static void RegisterNotifications();
    static void ShowURL(const std::string& url);
    static void showPrivacyPolicy();
    static void showTermsOfUse();
    static const std::string& PrivacyPolicyURL();
    static void set_PrivacyPolicyURL(std::string url);
    static const std::string& TermsOfUseURL();
    static void set_TermsOfUseURL(std::string url);
    // A frame-stepped routine: logs "RequestPermission: [<permission>] <rationale>", waits for the end
    // of the frame and calls endAction (when given) once with the device's answer. This build shows
    // no prompt: the device stand-in refuses every permission not granted beforehand.
    static engine::Routine RequestPermission(std::string permission, std::string rationale,
                                             std::function<void(bool)> endAction);
    // Copies the picture file into the photo gallery under the title; true when it got there.
    static bool SaveImageToPhotoAlbum(const std::string& path, const std::string& title);
    static void ShowToast(const std::string& text, bool shortDuration);
    // Opens the system's application-details settings page of this application.
    void OpenAppSettings();

    // --- The in-game alert ---
    // A routine: opens the alert template "ShowAlertViewUIPrefab" (not masked, over any open modal)
    // and waits for a press of one of its key buttons; 0.3 s of game time later endAction (when
    // given) hears whether it was the first button ("ShowAlertViewOne"). An alert that cannot open,
    // or cannot hear its buttons, answers false at once. One alert at a time: a second one started
    // meanwhile shares and resets the same answer.
    static engine::Routine ShowAlert(std::string title, std::string message, std::string firstButton,
                                     std::string secondButton, std::function<void(bool)> endAction = {});
    using AlertContentFiller =
        std::function<void(engine::Transform& view, const std::string& title, const std::string& message,
                           const std::string& firstButton, const std::string& secondButton)>;
    static void set_AlertContentFiller(AlertContentFiller filler);
    static constexpr const char* AlertTemplate = "ShowAlertViewUIPrefab";
    static constexpr const char* AlertFirstButtonKey = "ShowAlertViewOne";

    // --- Device ---
    studio::MirraLanguage Language() const;
    // 1 or -1: the sign of the camera image's scale on this device model.
    float FrontCamScaleXReverse() const;
    float FrontCamScaleYReverse() const;
    float BackCamScaleXReverse() const;
    float BackCamScaleYReverse() const;
    void InitScaleReverseDevices();
    void InitPermissionFlagMapping();
    const std::map<std::string, int>& PermissionFlagsMapping() const { return mPermissionFlagsMapping; }

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

protected:
    void OnRegister() override;

private:
    // Dispatches the general local-notification signal (logged when there is none).
    void RequestGeneralLocalNotifications();

    std::vector<std::string> listFrontCamScaleXReverseDevices;
    std::vector<std::string> listFrontCamScaleYReverseDevices;
    std::vector<std::string> listBackCamScaleXReverseDevices;
    std::vector<std::string> listBackCamScaleYReverseDevices;
    std::map<std::string, int> mPermissionFlagsMapping;
};

} // namespace platform
