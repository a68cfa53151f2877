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

class NullNotifications : public ILocalNotificationServices, public NullService {
public:
    void Schedule(const std::string& title, const std::string& body, const std::string& image,
                  double time) override {
        _pending.push_back(LocalNotification{title, body, image, time});
    }
    const std::vector<LocalNotification>& Pending() const override { return _pending; }

private:
    std::vector<LocalNotification> _pending;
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

class NullSocialNetworkProvider : public ISocialNetworkService {
public:
    void Init() override {}
    bool IsLoggedIn() const override { return false; }
};

class NullSocialProvider : public ISocialService {
public:
    void Authenticate() override {}
    bool IsAuthenticated() const override { return false; }
    void ResetAllAchievements() override {}
};

class NullRateUsService : public IRateUsService {
public:
    void ShowRateUs() override {}
    bool NeverShow() override { return true; }
};

class NullShareServiceProvider : public IShareService {
public:
    void Share(const std::string&, const std::string&) override {}
};

class NullNotificationService : public INotificationService {
public:
    void Initialize() override {}
};

} // namespace fw
