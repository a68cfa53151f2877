#pragma once
// PurchasesRestoredCommand: notes that a restore answered (preference "restoredPurchases" = 1,
// whatever its outcome), for the restore button. Owned by its command run.

#include "runtime/inject/Command.h"
#include "runtime/inject/Injectable.h"

namespace fw {

class PurchasesRestoredCommand : public inject::Command {
    HF_INJECTABLE(PurchasesRestoredCommand);

public:
    void Execute() override;
};

} // namespace fw
