#pragma once
// VexaIAPProvider: the billing service over the publisher SDK's billing bridge (platform/LMKBilling).
// It asks the bridge to buy or restore, and turns the bridge's outcomes into the framework's
// signals: a purchase outcome is reported to analytics ("iapPurchaseResponse") and then dispatched
// on PurchasedIAPSignal, a restore outcome on PurchasesRestoredSignal. At most one purchase is in
// progress; an outcome naming another product (a late or unsolicited one) is dispatched without
// ending it. Bound by the bindings table as the cross-context IBillingService; main thread only.

#include "framework/services/KernelServices.h"
#include "framework/services/store/BillingSignals.h"
#include "runtime/base/Event.h"
#include "runtime/inject/Injectable.h"

#include <any>
#include <map>
#include <memory>
#include <string>

namespace platform {

class VexaIAPProvider : public fw::IBillingService {
    HF_INJECTABLE(VexaIAPProvider);

public:
    static constexpr const char* Tag = "VexaIAPProvider";
    static constexpr const char* PurchaseResponseEvent = "iapPurchaseResponse";
    static constexpr const char* ProductIdParam = "purchaseProductID";
    static constexpr const char* ResultParam = "purchaseResult";
    static constexpr const char* ErrorParam = "purchaseError";
    static constexpr const char* InProgressParam = "purchaseInProgress";
    static constexpr const char* TransactionIdParam = "purchaseTransactionID";

    HF_INJECT(std::shared_ptr<fw::PurchasedIAPSignal>, _purchasedIAPSignal);
    HF_INJECT(std::shared_ptr<fw::BillerInitDoneSignal>, _billerInitDoneSignal);
    HF_INJECT(std::shared_ptr<fw::PurchasesRestoredSignal>, _purchasesRestoredSignal);

    // Reads the bridge's initialised flag and subscribes to its three events.
    void Init();
    HF_POST_CONSTRUCT(Init);

    std::shared_ptr<fw::PurchasedIAPSignal> purchasedIAPSignal() const override { return _purchasedIAPSignal; }
    std::shared_ptr<fw::BillerInitDoneSignal> billerInitDoneSignal() const override {
        return _billerInitDoneSignal;
    }
    std::shared_ptr<fw::PurchasesRestoredSignal> purchasesRestoredSignal() const override {
        return _purchasesRestoredSignal;
    }
    bool IsInitialised() const override { return _isInitialised; }
    bool IsPurchaseInProgress() const override { return _isPurchaseInProgress; }
    bool IsRestoreInProgress() const override { return _isRestoreInProgress; }
    void InitBilling() override;
    void RestorePurchases() override;
    // Does not check IsInitialised: the bridge answers a purchase it cannot make with a failure.
    void PurchaseItem(const std::string& productId) override;
    bool IsPurchased(const std::string& productId) const override;
    bool IsConsumable(const std::string& productId) const override;
    std::string GetLocalizedPriceString(const std::string& productId) const override;
    std::string GetISOCurrencySymbol(const std::string& productId) const override;
    double GetPriceInLocalCurrency(const std::string& productId) const override;
    void ClearTransactions() override;
    void AbandonPurchase() override;

    // IsInitialised, logging an error when billing is not ready.
    bool IsInitialisedWithLogging() const;
    void SendEvent(const std::string& eventName, const std::map<std::string, std::any>& eventParams);
    // The purchase-response parameters: each only when it has a value (empty texts are dropped).
    static std::map<std::string, std::any> ResponseParameters(const fw::PurchaseIAPResult& result,
                                                              bool wasInProgress);

private:
    void OnBillingInit(fw::BillerErrors error);
    void OnItemPurchased(const fw::PurchaseIAPResult& result);
    void OnPurchasesRestored(bool success);
    void Log(const std::string& message) const;

    bool _isInitialised = false;
    bool _isPurchaseInProgress = false;
    bool _isRestoreInProgress = false;
    std::string _purchasingProductId;
    base::Subscription _initHook;
    base::Subscription _purchasedHook;
    base::Subscription _restoredHook;
};

} // namespace platform
