#pragma once
// PurchasesRestoredCommand: notes that a restore answered (preference "restoredPurchases" = 1,
// whatever its outcome), for the restore button. The start's successful restore has handed in every
// purchase the store keeps, so the purchase ledger then drops the unanswered purchases of earlier
// runs that none of them took. Owned by its command run.

#include "framework/services/store/IAPLedgerStateModel.h"
#include "runtime/inject/Command.h"
#include "runtime/inject/Injectable.h"
#include "runtime/inject/OptionalInject.h"

#include <memory>

namespace fw {

class PurchasesRestoredCommand : public inject::Command {
    HF_INJECTABLE(PurchasesRestoredCommand);

public:
    HF_INJECT(bool, restoreSucceeded);
    HF_INJECT_OPTIONAL(std::shared_ptr<IAPLedgerStateModel>, iapLedger);

    void Execute() override;
};

} // namespace fw
