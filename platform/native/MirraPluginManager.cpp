#include "platform/native/MirraPluginManager.h"

#include "platform/messaging/DDNAPushManager.h"
#include "platform/notifications/NotificationManager.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/sdk/DevicePermissionsSdk.h"
#include "runtime/sdk/NativeSdk.h"
#include "runtime/sdk/NativeToastSdk.h"
#include "runtime/sdk/PhotoGallerySdk.h"
#include "runtime/sdk/UrlOpenerSdk.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/localization/MirraLanguageSetting.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"
#include "studio/ui/MirraUINormalButton.h"
#include "studio/ui/MirraUISignals.h"

#include <charconv>

namespace platform {

namespace mirra_plugin_manager_detail {

struct MirraPluginManagerState {
    MirraPluginManager::AlertContentFiller alertContentFiller;
    std::set<int> scheduledNotificationIds;
    // The live manager, which hosts the wait for the notification module.
    engine::Ref<MirraPluginManager> instance;
    bool clearWaiting = false;
    std::string privacyPolicyURL = "https://mirrawood.example/privacy-policy";
    std::string termsOfUseURL = "https://mirrawood.example/terms-of-use";
};

// The answer of the alert that is up.
struct MirraPluginManagerAlertAnswer {
    bool processing = false;
    bool pressed = false;
    std::string pressedKey;
};

MirraPluginManagerState& MirraPluginManagerPages() {
    return studio::detail::World<MirraPluginManagerState>();
}

MirraPluginManagerAlertAnswer& MirraPluginManagerAnswer() {
    return studio::detail::World<MirraPluginManagerAlertAnswer>();
}

// Keeps the alert's click listener exactly as long as the routine's frame lives, so an alert whose
// host goes away leaves no listener behind.
class MirraPluginManagerAlertListener {
public:
    explicit MirraPluginManagerAlertListener(std::shared_ptr<studio::MirraUIButtonClickSignal> signal)
        : signal_(std::move(signal)) {
        if (signal_) {
            id_ = signal_->AddListener([](studio::MirraUINormalButton* button) {
                MirraPluginManagerAlertAnswer& answer = MirraPluginManagerAnswer();
                if (button == nullptr || button->UseButtonID() || !answer.processing || answer.pressed) {
                    return;
                }
                answer.pressed = true;
                answer.pressedKey = button->ButtonKey();
            });
        }
    }
    ~MirraPluginManagerAlertListener() {
        if (signal_ && id_ != 0) {
            signal_->RemoveListener(id_);
        }
    }
    MirraPluginManagerAlertListener(const MirraPluginManagerAlertListener&) = delete;
    MirraPluginManagerAlertListener& operator=(const MirraPluginManagerAlertListener&) = delete;
    bool Listening() const { return id_ != 0; }

private:
    std::shared_ptr<studio::MirraUIButtonClickSignal> signal_;
    inject::ListenerId id_ = 0;
};

} // namespace mirra_plugin_manager_detail

using namespace mirra_plugin_manager_detail;

void MirraPluginManager::ShowURL(const std::string& url) {
    if (engine::Application::platform() == engine::RuntimePlatform::Android) {
        sdk::UrlOpenerSdk::Current().OpenURL(url);
    }
}

void MirraPluginManager::set_AlertContentFiller(AlertContentFiller filler) {
    MirraPluginManagerPages().alertContentFiller = std::move(filler);
}

void MirraPluginManager::showPrivacyPolicy() {
    ShowURL(MirraPluginManagerPages().privacyPolicyURL);
}

void MirraPluginManager::showTermsOfUse() {
    ShowURL(MirraPluginManagerPages().termsOfUseURL);
}

const std::string& MirraPluginManager::PrivacyPolicyURL() {
    return MirraPluginManagerPages().privacyPolicyURL;
}

void MirraPluginManager::set_PrivacyPolicyURL(std::string url) {
    MirraPluginManagerPages().privacyPolicyURL = std::move(url);
}

const std::string& MirraPluginManager::TermsOfUseURL() {
    return MirraPluginManagerPages().termsOfUseURL;
}

void MirraPluginManager::set_TermsOfUseURL(std::string url) {
    MirraPluginManagerPages().termsOfUseURL = std::move(url);
}

engine::Routine MirraPluginManager::ShowAlert(std::string title, std::string message, std::string firstButton,
                                              std::string secondButton, std::function<void(bool)> endAction) {
    MirraPluginManagerAlertAnswer& answer = MirraPluginManagerAnswer();
    answer = MirraPluginManagerAlertAnswer{};
    answer.processing = true;
    MirraPluginManagerAlertListener listener(
        studio::MirraRoot::TryGetInstance<studio::MirraUIButtonClickSignal>());
    engine::Transform* view = studio::MirraMainController::ShowPopup<engine::Transform>(
        AlertTemplate, fw::IModalMaskType::NonMasked, std::string());
    if (view == nullptr || !listener.Listening()) {
        engine::Debug::LogError("MirraPluginManager->ShowAlert: the alert \"" + title + "\" cannot be shown");
        MirraPluginManagerAnswer().processing = false;
        if (endAction) {
            endAction(false);
        }
        co_return;
    }
    if (const auto& fill = MirraPluginManagerPages().alertContentFiller) {
        fill(*view, title, message, firstButton, secondButton);
    }
    while (!MirraPluginManagerAnswer().pressed) {
        co_yield nullptr;
    }
    co_yield engine::WaitForSeconds{0.3f};
    MirraPluginManagerAlertAnswer& done = MirraPluginManagerAnswer();
    const bool clickOne = done.pressedKey == AlertFirstButtonKey;
    done.processing = false;
    if (endAction) {
        endAction(clickOne);
    }
}

MirraPluginManager::MirraPluginManager() {
    set_requiresContext(false);
}

void MirraPluginManager::OnRegister() {
    fw::GameView::OnRegister();
    MirraPluginManagerPages().instance = this;
    InitScaleReverseDevices();
    studio::MirraLanguageSetting::LoadLanguage();
    LoadScheduledNotificationIds();
    ClearLocalNotifications();
    engine::Debug::LogWarning("SystemInfo.deviceModel is:" + engine::SystemInfo::deviceModel());
    InitPermissionFlagMapping();
}

void MirraPluginManager::OnApplicationPause(bool paused) {
    if (paused) {
        RequestGeneralLocalNotifications();
    } else {
        ClearLocalNotifications();
    }
}

void MirraPluginManager::OnApplicationQuit() {
    RequestGeneralLocalNotifications();
}

void MirraPluginManager::RequestGeneralLocalNotifications() {
    if (!requestGeneralLocalNotificationSignal) {
        engine::Debug::LogWarning("MirraPluginManager->RequestGeneralLocalNotifications: no signal (not "
                                  "registered with the game context); nothing is planned");
        return;
    }
    requestGeneralLocalNotificationSignal->Dispatch();
}

bool MirraPluginManager::ScheduleLocalNotification(int id, const std::string& title, const std::string& body,
                                                   const std::string& name, base::DateTime fireDate,
                                                   base::TimeSpan repeatInterval) {
    Notification notification;
    notification.Id = id;
    notification.Name = name;
    notification.Title = title;
    notification.Text = body;
    notification.Sender = "in_game";
    auto fireInfo = std::make_shared<NotificationTimeFireInfo>();
    fireInfo->FireTime = fireDate;
    notification.FireInfo = std::move(fireInfo);
    notification.RepeatInterval = repeatInterval;
    NotificationManager* manager = NotificationManager::Running();
    // Only what the module took is remembered, so a later clear cancels nothing that was never there.
    if (manager == nullptr || !manager->ScheduleNotification(notification)) {
        return false;
    }
    MirraPluginManagerPages().scheduledNotificationIds.insert(id);
    SaveScheduledNotificationIds();
    return true;
}

namespace {

void MirraPluginManagerClearNow(NotificationManager& manager) {
    const std::set<int> ids = std::exchange(MirraPluginManagerPages().scheduledNotificationIds, {});
    for (int id : ids) {
        manager.CancelScheduledNotification(id);
        manager.CancelDisplayedNotification(id);
    }
    MirraPluginManager::SaveScheduledNotificationIds();
    manager.CorrectApplicationBadge(1);
}

engine::Routine MirraPluginManagerWaitAndClear() {
    while (true) {
        NotificationManager* manager = NotificationManager::Running();
        if (manager != nullptr) {
            MirraPluginManagerPages().clearWaiting = false;
            MirraPluginManagerClearNow(*manager);
            co_return;
        }
        co_yield engine::WaitForEndOfFrame{};
    }
}

} // namespace

void MirraPluginManager::ClearLocalNotifications() {
    MirraPluginManagerState& state = MirraPluginManagerPages();
    NotificationManager* manager = NotificationManager::Running();
    if (manager != nullptr) {
        MirraPluginManagerClearNow(*manager);
        return;
    }
    if (state.clearWaiting) {
        return;
    }
    MirraPluginManager* host = state.instance.get();
    if (host == nullptr) {
        engine::Debug::LogWarning(
            "MirraPluginManager->ClearLocalNotifications: the notification module is not "
            "started and no manager waits for it; the ids stay stored");
        return;
    }
    state.clearWaiting = true;
    host->StartCoroutine(MirraPluginManagerWaitAndClear(), "ClearLocalNotifications");
}

void MirraPluginManager::LoadScheduledNotificationIds() {
    const std::string text = engine::PlayerPrefs::GetString(PREFS_KEY_NOTIFICATION_IDS, "");
    engine::Debug::LogError("MirraPluginManager->LoadScheduledNotificationIds: loaded ids: {" + text + "}");
    std::set<int>& ids = MirraPluginManagerPages().scheduledNotificationIds;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string part = text.substr(start, end - start);
        int id = 0;
        const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), id);
        if (!part.empty() && ec == std::errc() && ptr == part.data() + part.size()) {
            ids.insert(id);
        }
        start = end + 1;
    }
}

void MirraPluginManager::SaveScheduledNotificationIds() {
    std::string text;
    for (int id : MirraPluginManagerPages().scheduledNotificationIds) {
        text += (text.empty() ? "" : ",") + std::to_string(id);
    }
    engine::Debug::LogError("MirraPluginManager->SaveScheduledNotificationIds: saved ids: {" + text + "}");
    engine::PlayerPrefs::SetString(PREFS_KEY_NOTIFICATION_IDS, text);
    engine::PlayerPrefs::Save();
}

const std::set<int>& MirraPluginManager::ScheduledNotificationIds() {
    return MirraPluginManagerPages().scheduledNotificationIds;
}

engine::Routine MirraPluginManager::RequestPermission(std::string permission, std::string rationale,
                                                      std::function<void(bool)> endAction) {
    engine::Debug::Log("RequestPermission: [" + permission + "] " + rationale);
    co_yield engine::WaitForEndOfFrame{};
    const bool granted = sdk::DevicePermissionsSdk::Current().Request(permission);
    if (endAction) {
        endAction(granted);
    }
}

bool MirraPluginManager::SaveImageToPhotoAlbum(const std::string& path, const std::string& title) {
    return sdk::PhotoGallerySdk::Current().SaveImageToGallery(path, title);
}

void MirraPluginManager::ShowToast(const std::string& text, bool shortDuration) {
    sdk::NativeToastSdk::Current().ShowToast(text, shortDuration);
}

void MirraPluginManager::RegisterNotifications() {
    if (DDNAPushManager* push = DDNAPushManager::Instance()) {
        push->RegisterForPush();
    }
}

void MirraPluginManager::OpenAppSettings() {
    sdk::NativeSdk::Current().Call("activity", "startActivity",
                                   "android.settings.APPLICATION_DETAILS_SETTINGS package:" +
                                       engine::Application::identifier());
}

studio::MirraLanguage MirraPluginManager::Language() const {
    return studio::MirraLanguageSetting::Language();
}

namespace {

bool MirraPluginManagerModelMatches(const std::vector<std::string>& fragments) {
    const std::string& model = engine::SystemInfo::deviceModel();
    for (const std::string& fragment : fragments) {
        if (model.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool MirraPluginManagerOnAndroid() {
    return engine::Application::platform() == engine::RuntimePlatform::Android;
}

} // namespace

float MirraPluginManager::FrontCamScaleXReverse() const {
    const bool match = MirraPluginManagerModelMatches(listFrontCamScaleXReverseDevices);
    return (match == MirraPluginManagerOnAndroid()) ? 1.0f : -1.0f;
}

float MirraPluginManager::BackCamScaleYReverse() const {
    const bool match = MirraPluginManagerModelMatches(listBackCamScaleYReverseDevices);
    return (match == MirraPluginManagerOnAndroid()) ? 1.0f : -1.0f;
}

float MirraPluginManager::FrontCamScaleYReverse() const {
    return MirraPluginManagerModelMatches(listFrontCamScaleYReverseDevices) ? -1.0f : 1.0f;
}

float MirraPluginManager::BackCamScaleXReverse() const {
    return MirraPluginManagerModelMatches(listBackCamScaleXReverseDevices) ? -1.0f : 1.0f;
}

void MirraPluginManager::InitScaleReverseDevices() {
    listFrontCamScaleXReverseDevices = {"Amazon KF", "KFJW"};
    listFrontCamScaleYReverseDevices = {"Amazon KF", "KFJW"};
    listBackCamScaleXReverseDevices = {"Amazon KF", "Nexus 5X"};
    listBackCamScaleYReverseDevices = {"Amazon KF", "Nexus 5X"};
}

void MirraPluginManager::InitPermissionFlagMapping() {
    mPermissionFlagsMapping = {{PERMISSION_CAMERA, 1},
                               {PERMISSION_READ_EXTERNAL_STORAGE, 2},
                               {PERMISSION_WRITE_EXTERNAL_STORAGE, 2}};
}

} // namespace platform

HF_REGISTER_COMPONENT(platform::MirraPluginManager)
