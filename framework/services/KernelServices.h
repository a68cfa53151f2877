#pragma once
// The framework service interfaces the kernel holds (dialogs, modality, back key, local
// notifications, billing) and the interfaces the start chain calls on the bound implementations
// (social network, social service, rate-us, share, notifications). The kernel owns its instances;
// the injection contexts own the ones they create.
#include "framework/kernel/boot/IService.h"
#include "framework/services/GeneralDialogData.h"
#include "runtime/base/Event.h"

#include <cstdint>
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
    // The player chose never to be asked again; also true while the service is inactive. Reading it
    // may reset the service's satisfaction points when the prompt is due.
    virtual bool NeverShow() = 0;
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
