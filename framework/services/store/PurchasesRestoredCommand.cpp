/*
 * Handles a restore's answer in one pass: the preference is written on success and failure alike,
 * and the ledger step is skipped when no ledger is injected.
 */
#include "framework/services/store/PurchasesRestoredCommand.h"

#include "framework/data/LMPlayerPrefs.h"
#include "framework/data/LooseCommit.h"

namespace fw {

void PurchasesRestoredCommand::Execute() {
    LMPlayerPrefs::SetValue("restoredPurchases", 1);
    if (iapLedger) {
        const LooseCommit restore(
            "the start's restore drops the presses it found settled; nothing is paid or granted");
        iapLedger->EndStartRestore(restoreSucceeded);
    }
}

} // namespace fw
