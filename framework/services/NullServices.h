#pragma once
// The do-nothing providers of the framework services: the kernel creates the dialog, modality,
// back-button, billing and notification ones at construction; the bindings loader binds the
// others when the bindings table names no implementation. Each has a parameterless constructor
// and implements its interface without effect.
#include "framework/services/KernelServices.h"
#include "framework/services/store/BillingSignals.h"
#include "runtime/inject/Injectable.h"

namespace fw {

class NullGeneralDialogService : public IGeneralDialogService, public NullService {
public:
    std::shared_ptr<IModalHandle> Show(const GeneralDialogData&, bool, bool, bool) override {
        return nullptr;
    }
};

// Shows nothing, so no modal is ever present: a scene asking before it handles the back key
// must not find one.
class NullModalityManager : public IModalityManager, public NullService {
public:
    bool IsModalPresent() const override { return false; }
    std::string ModalName() const override { return "NullModal"; }
    std::shared_ptr<IModalHandle> Add(std::shared_ptr<IModalHandle> handle, bool, bool) override {
        return handle;
    }
    void CloseAllModals() override {}
};

class NullBackButtonService : public IBackButtonService, public NullService {
public:
    void AddListener(IBackButtonListener*) override {}
    void RemoveListener(IBackButtonListener*) override {}
    void DefaultBackButtonAction() override {}
};

// The kernel's default local notifications: kept in memory for the process, never delivered.
class NullNotifications : public ILocalNotificationServices, public NullService {
public:
    std::shared_ptr<ILocalGameNotifiation> Schedule(const std::string& title, const std::string& body,
                                                    const std::string& image, base::DateTime time) override;
    std::vector<std::shared_ptr<ILocalGameNotifiation>> Pending() const override { return _pending; }

private:
    std::vector<std::shared_ptr<ILocalGameNotifiation>> _pending;
};

// No store: nothing is ever bought or restored, so no outcome ever arrives.
class NullBillingService : public IBillingService {
    HF_INJECTABLE(NullBillingService);

public:
    HF_INJECT(std::shared_ptr<PurchasedIAPSignal>, _purchasedIAPSignal);
    HF_INJECT(std::shared_ptr<BillerInitDoneSignal>, _billerInitDoneSignal);
    HF_INJECT(std::shared_ptr<PurchasesRestoredSignal>, _purchasesRestoredSignal);

    std::shared_ptr<PurchasedIAPSignal> purchasedIAPSignal() const override { return _purchasedIAPSignal; }
    std::shared_ptr<BillerInitDoneSignal> billerInitDoneSignal() const override {
        return _billerInitDoneSignal;
    }
    std::shared_ptr<PurchasesRestoredSignal> purchasesRestoredSignal() const override {
        return _purchasesRestoredSignal;
    }
    bool IsInitialised() const override { return true; }
    bool IsPurchaseInProgress() const override { return false; }
    bool IsRestoreInProgress() const override { return false; }
    // Writes "Init Billing" to the engine's log.
    void InitBilling() override;
    void RestorePurchases() override {}
    void PurchaseItem(const std::string&) override {}
    bool IsPurchased(const std::string&) const override { return false; }
    bool IsConsumable(const std::string&) const override { return false; }
    std::string GetLocalizedPriceString(const std::string&) const override { return ""; }
    std::string GetISOCurrencySymbol(const std::string&) const override { return "USD"; }
    double GetPriceInLocalCurrency(const std::string&) const override { return 0; }
    void ClearTransactions() override {}
    void AbandonPurchase() override {}
};

// Its eight properties are plain values that start false or empty; every operation only logs at
// debug level (module "NullSocialNetworkProvider").
class NullSocialNetworkProvider : public ISocialNetworkService {
public:
    bool IsInitialized() const override { return isInitialized; }
    bool IsLoggedIn() const override { return isLoggedIn; }
    std::string UserId() const override { return userId; }
    std::string AppId() const override { return appId; }
    std::string UserToken() const override { return userToken; }
    std::string UserName() const override { return userName; }
    std::string Email() const override { return email; }
    std::string PhotoUrl() const override { return photoUrl; }
    void Init() override;
    void Login() override;
    void Logout() override;
    void GetFriendList() override;
    void Publish() override;
    void RequestPhoto(const std::string& id, int width, int height) override;
    void FacebookNotificationRequest(const std::string& message, const std::string& title,
                                     const std::string& data,
                                     const std::vector<std::string>& recepient) override;
    void GetPermissions() override;
    void InviteFriends() override;

    bool isInitialized = false;
    bool isLoggedIn = false;
    std::string userId;
    std::string appId;
    std::string userToken;
    std::string userName;
    std::string email;
    std::string photoUrl;
};

// Never signed in; every operation only logs at debug level (module "NullSocialProvider"). Its
// listener lists are kept but never called.
class NullSocialProvider : public ISocialService {
public:
    base::EventToken add_onAuthenticateEvent(std::function<void(bool)> listener) override {
        return _onAuthenticate.Subscribe(std::move(listener));
    }
    void remove_onAuthenticateEvent(base::EventToken token) override { _onAuthenticate.Unsubscribe(token); }
    base::EventToken add_onSignOutEvent(std::function<void()> listener) override {
        return _onSignOut.Subscribe(std::move(listener));
    }
    void remove_onSignOutEvent(base::EventToken token) override { _onSignOut.Unsubscribe(token); }
    void SignOut() override;
    void Init() override;
    void Authenticate() override;
    void ReportProgress(const std::string& achievementID, double progress) override;
    void ResetAllAchievements() override;
    void SetPlayerScore(const std::string& leaderboardId, std::int64_t score) override;
    void ShowLeaderboard() override;
    void ShowAchievements() override;
    bool IsAuthenticated() const override { return false; }
    std::string SocialId() const override { return ""; }

private:
    base::Event<bool> _onAuthenticate;
    base::Event<> _onSignOut;
};

// Never asks: every decision is false and NeverShow is true.
class NullRateUsService : public IRateUsService {
public:
    bool SmallSatisfactionPointReached() override;
    bool LargeSatisfactionPointReached() override;
    bool ShouldShowRateUs() override;
    void Show(bool userAction) override;
    void DialogResultEvent(RateUsDialogResult result, bool never, bool userAction) override;
    void SetActive(bool active) override;
    bool NeverShow() override { return true; }
};

class NullShareServiceProvider : public IShareService {
public:
    void Init() override;
    void ShareWithImage(const std::string& shareSubject, const std::string& shareBodyText,
                        const std::string& appStoreUrl, const std::string& shareHeadLine) override;
};

// Logs each request and reports success; delivers nothing.
class NullNotificationService : public INotificationService {
public:
    bool IsInitialised() const override { return true; }
    bool Initialize() override;
    void PostNotification(const std::string& title, const std::string& text, std::int32_t id,
                          const std::string& notificationProfile) override;
    void ScheduleNotification(base::DateTime triggerDateTime, const std::string& title, const std::string& text,
                              std::int32_t id, const std::string& notificationProfile) override;
    void ScheduleNotificationRepeating(base::DateTime firstTriggerDateTime, std::int32_t intervalSeconds,
                                       const std::string& title, const std::string& text, std::int32_t id,
                                       const std::string& notificationProfile) override;
    bool NotificationsEnabled() const override { return notificationsEnabled; }
    void SetNotificationsEnabled(bool enabled) override { notificationsEnabled = enabled; }
    void CancelNotification(std::int32_t id) override;
    void HideNotification(std::int32_t id) override;
    void CancelAllNotifications() override;
    void HideAllNotifications() override;
    std::int32_t GetBadge() const override { return 0; }
    void SetBadge(std::int32_t) override {}

private:
    bool notificationsEnabled = true;
};

} // namespace fw
