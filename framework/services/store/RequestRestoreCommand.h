#pragma once
// RequestRestoreCommand: asks the billing service to restore earlier purchases (RequestRestoreSignal)
// and stays retained until the restore's outcome arrives on PurchasesRestoredSignal. Owned by its
// command run.

#include "framework/services/KernelServices.h"
#include "framework/services/store/BillingSignals.h"
#include "runtime/inject/Command.h"
#include "runtime/inject/Injectable.h"

#include <memory>

namespace fw {

class RequestRestoreCommand : public inject::Command {
    HF_INJECTABLE(RequestRestoreCommand);

public:
    HF_INJECT(std::shared_ptr<IBillingService>, billingService);
    HF_INJECT(std::shared_ptr<PurchasesRestoredSignal>, purchasedRestoredSignal);

    ~RequestRestoreCommand() override;
    void Execute() override;

private:
    inject::ListenerId _listener = 0;
};

} // namespace fw
