#include "framework/services/store/PurchasesRestoredCommand.h"

#include "framework/data/LMPlayerPrefs.h"

namespace fw {

void PurchasesRestoredCommand::Execute() {
    LMPlayerPrefs::SetValue("restoredPurchases", 1);
}

} // namespace fw
