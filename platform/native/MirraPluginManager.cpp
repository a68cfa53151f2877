#include "platform/native/MirraPluginManager.h"

#include "platform/notifications/NotificationManager.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/sdk/DevicePermissionsSdk.h"
#include "runtime/sdk/NativeToastSdk.h"
#include "runtime/sdk/PhotoGallerySdk.h"
#include "runtime/sdk/UrlOpenerSdk.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"
#include "studio/ui/MirraUINormalButton.h"
#include "studio/ui/MirraUISignals.h"

namespace platform {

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
    engine::Debug::Log("RegisterNotifications");
    sdk::DevicePermissionsSdk::Current().Request("notifications");
}

namespace {

struct PluginPages {
    MirraPluginManager::AlertContentFiller alertContentFiller;
    std::string privacyPolicyURL = "https://mirrawood.example/privacy-policy";
    std::string termsOfUseURL = "https://mirrawood.example/terms-of-use";
};

// The answer of the alert that is up.
struct AlertAnswer {
    bool processing = false;
    bool pressed = false;
    std::string pressedKey;
};

PluginPages& Pages() {
    return studio::detail::World<PluginPages>();
}

AlertAnswer& Answer() {
    return studio::detail::World<AlertAnswer>();
}

// Keeps the alert's click listener exactly as long as the routine's frame lives, so an alert whose
// host goes away leaves no listener behind.
class AlertClickListener {
public:
    explicit AlertClickListener(std::shared_ptr<studio::MirraUIButtonClickSignal> signal)
        : signal_(std::move(signal)) {
        if (signal_) {
            id_ = signal_->AddListener([](studio::MirraUINormalButton* button) {
                AlertAnswer& answer = Answer();
                if (button == nullptr || button->UseButtonID() || !answer.processing || answer.pressed) {
                    return;
                }
                answer.pressed = true;
                answer.pressedKey = button->ButtonKey();
            });
        }
    }
    ~AlertClickListener() {
        if (signal_ && id_ != 0) {
            signal_->RemoveListener(id_);
        }
    }
    AlertClickListener(const AlertClickListener&) = delete;
    AlertClickListener& operator=(const AlertClickListener&) = delete;
    bool Listening() const { return id_ != 0; }

private:
    std::shared_ptr<studio::MirraUIButtonClickSignal> signal_;
    inject::ListenerId id_ = 0;
};

// The ids of the notifications scheduled through the manager and not cleared yet.
struct MirraPluginManagerNotificationState {
    std::set<int> ids;
};

std::set<int>& MirraPluginManagerNotificationIds() {
    return studio::detail::World<MirraPluginManagerNotificationState>().ids;
}

} // namespace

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
    MirraPluginManagerNotificationIds().insert(id);
    SaveScheduledNotificationIds();
    return true;
}

void MirraPluginManager::ClearLocalNotifications() {
    NotificationManager* manager = NotificationManager::Instance();
    if (manager == nullptr || !manager->IsInitialized()) {
        engine::Debug::LogWarning("MirraPluginManager->ClearLocalNotifications: the notification module is not "
                                  "started; the ids stay stored");
        return;
    }
    std::set<int>& ids = MirraPluginManagerNotificationIds();
    for (int id : ids) {
        manager->CancelScheduledNotification(id);
        manager->CancelDisplayedNotification(id);
    }
    ids.clear();
    SaveScheduledNotificationIds();
    manager->CorrectApplicationBadge(1);
}

void MirraPluginManager::LoadScheduledNotificationIds() {
    const std::string text = engine::PlayerPrefs::GetString(PREFS_KEY_NOTIFICATION_IDS, "");
    engine::Debug::LogError("MirraPluginManager->LoadScheduledNotificationIds: loaded ids: {" + text + "}");
    std::set<int>& ids = MirraPluginManagerNotificationIds();
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string part = text.substr(start, end - start);
        try {
            std::size_t used = 0;
            const int id = part.empty() ? 0 : std::stoi(part, &used);
            if (!part.empty() && used == part.size()) {
                ids.insert(id);
            }
        } catch (const std::exception&) {
        }
        start = end + 1;
    }
}

void MirraPluginManager::SaveScheduledNotificationIds() {
    std::string text;
    for (int id : MirraPluginManagerNotificationIds()) {
        text += (text.empty() ? "" : ",") + std::to_string(id);
    }
    engine::Debug::LogError("MirraPluginManager->SaveScheduledNotificationIds: saved ids: {" + text + "}");
    engine::PlayerPrefs::SetString(PREFS_KEY_NOTIFICATION_IDS, text);
}

const std::set<int>& MirraPluginManager::ScheduledNotificationIds() {
    return MirraPluginManagerNotificationIds();
}

void MirraPluginManager::ShowURL(const std::string& url) {
    if (engine::Application::platform() == engine::RuntimePlatform::Android) {
        sdk::UrlOpenerSdk::Current().OpenURL(url);
    }
}

void MirraPluginManager::set_AlertContentFiller(AlertContentFiller filler) {
    Pages().alertContentFiller = std::move(filler);
}

void MirraPluginManager::showPrivacyPolicy() {
    ShowURL(Pages().privacyPolicyURL);
}

void MirraPluginManager::showTermsOfUse() {
    ShowURL(Pages().termsOfUseURL);
}

const std::string& MirraPluginManager::PrivacyPolicyURL() {
    return Pages().privacyPolicyURL;
}

void MirraPluginManager::set_PrivacyPolicyURL(std::string url) {
    Pages().privacyPolicyURL = std::move(url);
}

const std::string& MirraPluginManager::TermsOfUseURL() {
    return Pages().termsOfUseURL;
}

void MirraPluginManager::set_TermsOfUseURL(std::string url) {
    Pages().termsOfUseURL = std::move(url);
}

engine::Routine MirraPluginManager::ShowAlert(std::string title, std::string message, std::string firstButton,
                                              std::string secondButton, std::function<void(bool)> endAction) {
    AlertAnswer& answer = Answer();
    answer = AlertAnswer{};
    answer.processing = true;
    AlertClickListener listener(studio::MirraRoot::TryGetInstance<studio::MirraUIButtonClickSignal>());
    engine::Transform* view = studio::MirraMainController::ShowPopup<engine::Transform>(
        AlertTemplate, fw::IModalMaskType::NonMasked, std::string());
    if (view == nullptr || !listener.Listening()) {
        engine::Debug::LogError("MirraPluginManager->ShowAlert: the alert \"" + title + "\" cannot be shown");
        Answer().processing = false;
        if (endAction) {
            endAction(false);
        }
        co_return;
    }
    if (const auto& fill = Pages().alertContentFiller) {
        fill(*view, title, message, firstButton, secondButton);
    }
    while (!Answer().pressed) {
        co_yield nullptr;
    }
    co_yield engine::WaitForSeconds{0.3f};
    AlertAnswer& done = Answer();
    const bool clickOne = done.pressedKey == AlertFirstButtonKey;
    done.processing = false;
    if (endAction) {
        endAction(clickOne);
    }
}

} // namespace platform
