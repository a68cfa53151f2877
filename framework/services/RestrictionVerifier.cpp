/*
 * Tests every restriction without stopping at the first failure, so the dispatched list is
 * complete.
 */
#include "framework/services/RestrictionVerifier.h"

namespace fw {

bool RestrictionVerifier::VerifyRestrictions(const std::vector<GameElementData>& restrictions) {
    std::vector<GameElementData> failed;
    for (const auto& restriction : restrictions) {
        // Stays false when the model is not injected or the type matches no case, so such a
        // restriction counts as failed.
        bool holds = false;
        switch (restriction.type) {
        case GameElementType::Currency:
            holds = currencyStateModel && currencyStateModel->VerifyRestriction(restriction);
            break;
        case GameElementType::Item:
            holds = inventoryStateModel && inventoryStateModel->VerifyRestriction(restriction);
            break;
        case GameElementType::State:
            holds = progressStateModel && progressStateModel->VerifyRestriction(restriction);
            break;
        }
        if (!holds) {
            failed.push_back(restriction);
        }
    }
    if (failed.empty()) {
        return true;
    }
    // Failures keep their input order. Without the signal the caller still gets false.
    if (restrictionsNotMetSignal) {
        restrictionsNotMetSignal->Dispatch(failed);
    }
    return false;
}

} // namespace fw
