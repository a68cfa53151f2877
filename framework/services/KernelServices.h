#pragma once
// The framework service interfaces the kernel holds (dialogs, modality, back key, local
// notifications, billing) and the interfaces the start chain calls on the bound implementations
// (social network, social service, rate-us, share, notifications). The kernel owns its instances;
// the injection contexts own the ones they create.
#include "framework/kernel/boot/IService.h"
#include "framework/services/GeneralDialogData.h"
#include "runtime/base/DateTime.h"
#include "runtime/base/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace fw {

// How a modal popup treats the screen behind it: Masked shows the modal canvas's mask,
// CloseOnOutSideTap shows it and closes the modal when it is tapped, NonMasked shows no mask.
enum class IModalMaskType : std::int32_t { Masked = 0, CloseOnOutSideTap = 1, NonMasked = 2 };

// One modal popup as the modality manager drives it: it names the popup's template, creates the
// popup's instance when opened and destroys (or recycles) it when the manager is done with it.
// Callers build handles (AppModalHandle) with std::make_shared and give them to the manager.
class IModalHandle {
public:
    virtual ~IModalHandle() = default;
    // Raised with the handle itself once the popup has finished closing (or failed to open).
    virtual base::Event<IModalHandle*>& CloseCompleteEvent() = 0;
    // Raised just before the popup's view opens.
    virtual base::Event<>& OpenHandlerEvent() = 0;
    // Raised when the view's close completes, before CloseCompleteEvent.
    virtual base::Event<>& CloseHandlerEvent() = 0;
    virtual IModalMaskType MaskType() const = 0;
    virtual void set_MaskType(IModalMaskType maskType) = 0;
    // The object the popup's instance is placed under; null for none.
    virtual engine::GameObject* Parent() const = 0;
    virtual void set_Parent(engine::GameObject* parent) = 0;
    // The template object's name; empty while the template is not known.
    virtual std::string Name() const = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void MoveToBackground() = 0;
    virtual void RetunToForeground() = 0;
    virtual void Destroy() = 0;
};

class IGeneralDialogService : public virtual IService {
public:
    // Shows a dialog as a modal; the handle given to the modality manager, or null when nothing is
    // shown.
    virtual std::shared_ptr<IModalHandle> Show(const GeneralDialogData& data, bool isOverriding,
                                               bool isCloseOnOutSideTap, bool stacking) = 0;
};

class IModalityManager : public virtual IService {
public:
    // Opens, pushes or queues the modal by the two flags; returns the same handle.
    virtual std::shared_ptr<IModalHandle> Add(std::shared_ptr<IModalHandle> handle, bool isOverriding,
                                              bool isStacking) = 0;
    // True while a modal is current.
    virtual bool IsModalPresent() const = 0;
    // The current modal's name; empty with none.
    virtual std::string ModalName() const = 0;
    // Closes the current modal and forgets the sustained and queued ones.
    virtual void CloseAllModals() = 0;
};

// Something on screen that may take the back key (an open popup, a panel, a scene). It adds
// itself to the back-button service when it becomes active and removes itself when it goes away.
class IBackButtonListener {
public:
    virtual ~IBackButtonListener() = default;
    virtual void SubscribeToBackButtonEvent() = 0;
    virtual void UnSubscribeFromBackButtonEvent() = 0;
    // True when the press was consumed: it goes to no older listener.
    virtual bool HandleBackButtonPress() = 0;
};

class IBackButtonService : public virtual IService {
public:
    // Appends the listener as the newest (a listener added twice is held twice).
    virtual void AddListener(IBackButtonListener* listener) = 0;
    // Removes its first (oldest) occurrence; an unknown listener is ignored.
    virtual void RemoveListener(IBackButtonListener* listener) = 0;
    // What scene code does when the key reaches the scene itself: quits the application.
    virtual void DefaultBackButtonAction() = 0;
};

// One scheduled local notification, read-only once made (the name is spelled so).
class ILocalGameNotifiation {
public:
    virtual ~ILocalGameNotifiation() = default;
    virtual std::string Title() const = 0;
    virtual std::string Body() const = 0;
    virtual std::string Image() const = 0;
    virtual base::DateTime Time() const = 0;
};

class LocalGameNotification : public ILocalGameNotifiation {
public:
    LocalGameNotification(std::string title, std::string body, std::string image, base::DateTime time)
        : _body(std::move(body)), _title(std::move(title)), _image(std::move(image)), _time(time) {}
    std::string Title() const override { return _title; }
    std::string Body() const override { return _body; }
    std::string Image() const override { return _image; }
    base::DateTime Time() const override { return _time; }

private:
    std::string _body;
    std::string _title;
    std::string _image;
    base::DateTime _time;
};

// The kernel's local notifications: records what is scheduled and lists what is pending.
class ILocalNotificationServices : public virtual IService {
public:
    virtual std::shared_ptr<ILocalGameNotifiation> Schedule(const std::string& title, const std::string& body,
                                                            const std::string& image, base::DateTime time) = 0;
    // In scheduling order.
    virtual std::vector<std::shared_ptr<ILocalGameNotifiation>> Pending() const = 0;
};

class PurchasedIAPSignal;
class BillerInitDoneSignal;
class PurchasesRestoredSignal;

// In-app billing. Every productId is the store-specific product id of an IAP entry, not the
// framework's item id. A purchase's outcome arrives on purchasedIAPSignal, a restore's on
// purchasesRestoredSignal.
class IBillingService {
public:
    virtual ~IBillingService() = default;
    virtual std::shared_ptr<PurchasedIAPSignal> purchasedIAPSignal() const = 0;
    virtual std::shared_ptr<BillerInitDoneSignal> billerInitDoneSignal() const = 0;
    virtual std::shared_ptr<PurchasesRestoredSignal> purchasesRestoredSignal() const = 0;
    virtual bool IsInitialised() const = 0;
    virtual bool IsPurchaseInProgress() const = 0;
    virtual bool IsRestoreInProgress() const = 0;
    virtual void InitBilling() = 0;
    virtual void RestorePurchases() = 0;
    virtual void PurchaseItem(const std::string& productId) = 0;
    virtual bool IsPurchased(const std::string& productId) const = 0;
    virtual bool IsConsumable(const std::string& productId) const = 0;
    virtual std::string GetLocalizedPriceString(const std::string& productId) const = 0;
    virtual std::string GetISOCurrencySymbol(const std::string& productId) const = 0;
    virtual double GetPriceInLocalCurrency(const std::string& productId) const = 0;
    virtual void ClearTransactions() = 0;
    // Gives up the purchase in progress when its outcome never came; an outcome arriving later is
    // still dispatched.
    virtual void AbandonPurchase() = 0;
};

// A social-network login (user id, token, name, e-mail, photo, friends, invitations). The only
// provider in this system is NullSocialNetworkProvider; a real one sends the social-network
// signals (SocialSignals.h) as its answers arrive.
class ISocialNetworkService {
public:
    virtual ~ISocialNetworkService() = default;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string UserId() const = 0;
    virtual std::string AppId() const = 0;
    // Empty while no token is known.
    virtual std::string UserToken() const = 0;
    virtual std::string UserName() const = 0;
    virtual std::string Email() const = 0;
    virtual std::string PhotoUrl() const = 0;
    virtual void Init() = 0;
    virtual void Login() = 0;
    virtual void Logout() = 0;
    virtual void GetFriendList() = 0;
    virtual void Publish() = 0;
    virtual void RequestPhoto(const std::string& id, int width, int height) = 0;
    virtual void FacebookNotificationRequest(const std::string& message, const std::string& title,
                                             const std::string& data,
                                             const std::vector<std::string>& recepient) = 0;
    virtual void GetPermissions() = 0;
    virtual void InviteFriends() = 0;
};

// The platform games service: sign-in, leaderboards and achievements.
class ISocialService {
public:
    virtual ~ISocialService() = default;
    // Listeners of a sign-in's outcome (true: signed in); the token removes the listener.
    virtual base::EventToken add_onAuthenticateEvent(std::function<void(bool)> listener) = 0;
    virtual void remove_onAuthenticateEvent(base::EventToken token) = 0;
    virtual base::EventToken add_onSignOutEvent(std::function<void()> listener) = 0;
    virtual void remove_onSignOutEvent(base::EventToken token) = 0;
    virtual void SignOut() = 0;
    virtual void Init() = 0;
    // A sign-in the player asked for.
    virtual void Authenticate() = 0;
    virtual void ReportProgress(const std::string& achievementID, double progress) = 0;
    virtual void ResetAllAchievements() = 0;
    virtual void SetPlayerScore(const std::string& leaderboardId, std::int64_t score) = 0;
    // Every leaderboard.
    virtual void ShowLeaderboard() = 0;
    virtual void ShowAchievements() = 0;
    virtual bool IsAuthenticated() const = 0;
    // The games-service account id; empty when the service gives none.
    virtual std::string SocialId() const = 0;
};

enum class RateUsDialogResult : std::int32_t { Rate = 0, Later = 1, Close = 2 };

// When the game may ask the player to rate it, and the store's rating flow.
class IRateUsService {
public:
    virtual ~IRateUsService() = default;
    // A good moment: one point (small) or enough points at once (large); whether to ask now.
    virtual bool SmallSatisfactionPointReached() = 0;
    virtual bool LargeSatisfactionPointReached() = 0;
    // Whether to ask now; a yes restarts the point count.
    virtual bool ShouldShowRateUs() = 0;
    // Opens the store's rating flow and starts the cool-down.
    virtual void Show(bool userAction) = 0;
    // The player's answer to the prompt; never true: not to be asked again.
    virtual void DialogResultEvent(RateUsDialogResult result, bool never, bool userAction) = 0;
    virtual void SetActive(bool active) = 0;
    // The player chose never to be asked again; also true while the service is inactive. Reading it
    // may reset the service's satisfaction points when the prompt is due.
    virtual bool NeverShow() = 0;
};

class IShareService {
public:
    virtual ~IShareService() = default;
    virtual void Init() = 0;
    virtual void ShareWithImage(const std::string& shareSubject, const std::string& shareBodyText,
                                const std::string& appStoreUrl, const std::string& shareHeadLine) = 0;
};

// Push-style notifications: posting, scheduling, cancelling, hiding and the badge. Ids and
// intervals are 32-bit; the trigger times are date-times.
class INotificationService {
public:
    virtual ~INotificationService() = default;
    virtual bool IsInitialised() const = 0;
    virtual bool Initialize() = 0;
    virtual void PostNotification(const std::string& title, const std::string& text, std::int32_t id,
                                  const std::string& notificationProfile) = 0;
    virtual void ScheduleNotification(base::DateTime triggerDateTime, const std::string& title,
                                      const std::string& text, std::int32_t id,
                                      const std::string& notificationProfile) = 0;
    virtual void ScheduleNotificationRepeating(base::DateTime firstTriggerDateTime, std::int32_t intervalSeconds,
                                               const std::string& title, const std::string& text, std::int32_t id,
                                               const std::string& notificationProfile) = 0;
    virtual bool NotificationsEnabled() const = 0;
    virtual void SetNotificationsEnabled(bool enabled) = 0;
    virtual void CancelNotification(std::int32_t id) = 0;
    virtual void HideNotification(std::int32_t id) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void HideAllNotifications() = 0;
    virtual std::int32_t GetBadge() const = 0;
    virtual void SetBadge(std::int32_t badgeNumber) = 0;
};

} // namespace fw
