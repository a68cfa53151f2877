#include "framework/services/store/PurchasesRestoredCommand.h"

#include "framework/data/LMPlayerPrefs.h"

namespace fw {

void PurchasesRestoredCommand::Execute() {
    LMPlayerPrefs::SetValue("restoredPurchases", 1);
    if (iapLedger) {
        iapLedger->EndStartRestore(restoreSucceeded);
    }
}

} // namespace fw
