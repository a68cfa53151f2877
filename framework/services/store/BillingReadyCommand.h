#pragma once
// BillingReadyCommand: runs once billing is ready. Every purchase the ledger holds as delivered but
// not granted (a stop before the grant's commit, a product the configuration did not know then, a
// grant that failed) is handed to the purchase chain again, on every platform and whether or not
// the store redelivers it: its receipt is checked again and it is consumed only after the grant's
// commit. On Android it also restores earlier purchases (the store does not report owned products
// there by itself); once that restore has answered, the ledger drops the unanswered purchases of
// earlier runs that nothing handed in took. Owned by its command run.

#include "framework/services/KernelServices.h"
#include "framework/services/store/BillingSignals.h"
#include "framework/services/store/IAPLedgerStateModel.h"
#include "runtime/inject/Command.h"
#include "runtime/inject/Injectable.h"

#include <memory>

namespace fw {

class BillingReadyCommand : public inject::Command {
    HF_INJECTABLE(BillingReadyCommand);

public:
    HF_INJECT(std::shared_ptr<IBillingService>, billingService);
    HF_INJECT(std::shared_ptr<IAPLedgerStateModel>, iapLedger);
    HF_INJECT(std::shared_ptr<PurchasedIAPSignal>, purchasedIAPSignal);

    void Execute() override;

private:
    void RetryDeliveredGrants();
};

} // namespace fw
