#pragma once
// PurchaseInAppItemCommand: starts the in-app purchase of one IAP entry (RequestPurchaseInAppItemSignal)
// and waits for its outcome: it shows the waiting modal (unless the general parameter
// "ShouldShowWaitingModal" is false), asks the billing service to buy the entry's store product and
// stays retained until an outcome naming that product, or naming none (a cancel, a failure),
// arrives on PurchasedIAPSignal; then it closes the modal. When the store never answers, the
// purchase is given up after PurchaseTimeoutSeconds of real time: the modal closes, the billing
// service forgets the purchase and IAPPurchaseDoneSignal reports it failed. An outcome arriving
// after that is still granted (IAPPurchasedCommand). Owned by its command run.

#include "framework/data/GeneralParameterConfigModel.h"
#include "framework/data/IAPConfigModel.h"
#include "framework/services/KernelServices.h"
#include "framework/services/store/BillingSignals.h"
#include "framework/services/store/IAPLedgerStateModel.h"
#include "framework/services/store/IStoreManager.h"
#include "runtime/async/IDelayClock.h"
#include "runtime/inject/Command.h"
#include "runtime/inject/Injectable.h"

#include <memory>
#include <string>

namespace fw {

class PurchaseInAppItemCommand : public inject::Command {
    HF_INJECTABLE(PurchaseInAppItemCommand);

public:
    static constexpr const char* WaitingModal = "GamePopups/WaitForPurchaseModal";
    // Generous: a store sheet may stay open while the player types a password.
    static constexpr double PurchaseTimeoutSeconds = 300;

    HF_INJECT(std::shared_ptr<IBillingService>, billingService);
    HF_INJECT(IAPConfigData, iapConfigData);
    HF_INJECT(std::shared_ptr<IModalityManager>, modalityManager);
    HF_INJECT(std::shared_ptr<PurchasedIAPSignal>, purchasedIAPSignal);
    HF_INJECT(std::shared_ptr<GeneralParameterConfigModel>, generalParamtersConfigModel);
    HF_INJECT(std::shared_ptr<IAPConfigModel>, iapConfigModel);
    HF_INJECT(std::shared_ptr<IStoreManager>, storeManager);
    HF_INJECT(std::shared_ptr<IAPPurchaseDoneSignal>, iapPurchaseDoneSignal);
    HF_INJECT(std::shared_ptr<IAPLedgerStateModel>, iapLedger);

    ~PurchaseInAppItemCommand() override;
    void Execute() override;

private:
    void OnPurchased(const fw::PurchaseIAPResult& result);
    void OnTimedOut();
    // Closes the modal, stops listening and waiting, and lets the run go on.
    void Finish();

    std::string _productId;
    std::shared_ptr<IModalHandle> _modal;
    inject::ListenerId _listener = 0;
    async::IDelayClock::TimerId _timer = 0;
    bool _finished = false;
};

} // namespace fw
