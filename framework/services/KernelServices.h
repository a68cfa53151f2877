#pragma once
// The framework service interfaces the kernel holds (dialogs, modality, back key, local
// notifications, billing) and the interfaces the start chain calls on the bound implementations
// (social network, social service, rate-us, share, notifications). The kernel owns its instances;
// the injection contexts own the ones they create.
#include "framework/kernel/boot/IService.h"

#include <memory>
#include <string>
#include <vector>

namespace fw {

class IModalHandle {
public:
    virtual ~IModalHandle() = default;
};

class IGeneralDialogService : public virtual IService {
public:
    // Shows a dialog; null when nothing is shown.
    virtual std::shared_ptr<IModalHandle> Show(const std::string& title, const std::string& body) = 0;
};

class IModalityManager : public virtual IService {
public:
    virtual bool IsModalPresent() const = 0;
    virtual std::string ModalName() const = 0;
    virtual std::shared_ptr<IModalHandle> Add(std::shared_ptr<IModalHandle> handle) = 0;
    virtual void CloseAllModals() = 0;
};

class IBackButtonListener {
public:
    virtual ~IBackButtonListener() = default;
    virtual void SubscribeToBackButtonEvent() = 0;
    virtual void UnSubscribeFromBackButtonEvent() = 0;
    // True when the press was handled.
    virtual bool HandleBackButtonPress() = 0;
};

class IBackButtonService : public virtual IService {
public:
    virtual void AddListener(IBackButtonListener* listener) = 0;
    virtual void RemoveListener(IBackButtonListener* listener) = 0;
    virtual void DefaultBackButtonAction() = 0;
};

struct LocalNotification {
    std::string title;
    std::string body;
    std::string image;
    double time = 0;
};

class ILocalNotificationServices : public virtual IService {
public:
    virtual void Schedule(const std::string& title, const std::string& body, const std::string& image,
                          double time) = 0;
    virtual const std::vector<LocalNotification>& Pending() const = 0;
};

class IBillingService {
public:
    virtual ~IBillingService() = default;
    virtual bool IsInitialised() const = 0;
    virtual bool IsPurchaseInProgress() const = 0;
    virtual bool IsRestoreInProgress() const = 0;
    virtual bool IsPurchased(const std::string& productId) const = 0;
    virtual bool IsConsumable(const std::string& productId) const = 0;
    virtual std::string GetLocalizedPriceString(const std::string& productId) const = 0;
    virtual std::string GetISOCurrencySymbol(const std::string& productId) const = 0;
    virtual double GetPrice(const std::string& productId) const = 0;
    virtual void InitBilling() = 0;
    virtual void Purchase(const std::string& productId) = 0;
    virtual void RestorePurchases() = 0;
};

class ISocialNetworkService {
public:
    virtual ~ISocialNetworkService() = default;
    virtual void Init() = 0;
    virtual bool IsLoggedIn() const = 0;
};

class ISocialService {
public:
    virtual ~ISocialService() = default;
    virtual void Authenticate() = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void ResetAllAchievements() = 0;
};

class IRateUsService {
public:
    virtual ~IRateUsService() = default;
    virtual void ShowRateUs() = 0;
};

class IShareService {
public:
    virtual ~IShareService() = default;
    virtual void Share(const std::string& text, const std::string& url) = 0;
};

class INotificationService {
public:
    virtual ~INotificationService() = default;
    virtual void Initialize() = 0;
};

// The social layer's events object; the start chain only has it injected.
class SocialServiceEvents {
public:
    virtual ~SocialServiceEvents() = default;
};

} // namespace fw
