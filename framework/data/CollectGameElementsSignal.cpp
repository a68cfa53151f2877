/*
 * Wraps a dispatch in a grant that lives on the stack and is visible to listeners through
 * openGrant_ until the dispatch ends.
 */
#include "framework/data/CollectGameElementsSignal.h"

#include <exception>

namespace fw {

CollectGameElementsSignal::GrantResult
CollectGameElementsSignal::DispatchGrant(const std::vector<GameElementData>& elements) {
    if (openGrant_ != nullptr) {
        Dispatch(elements);
        return {GameElementsGrant::Outcome::Granted, {}};
    }
    GameElementsGrant grant;
    openGrant_ = &grant;
    try {
        Dispatch(elements);
    } catch (const std::exception& e) {
        grant.Fail(e.what());
    } catch (...) {
        grant.Fail("an unknown error");
    }
    // Both catch blocks fall through to here, so the pointer never outlives the local grant it
    // points to.
    openGrant_ = nullptr;
    const GameElementsGrant::Outcome outcome = grant.Finish();
    return {outcome, outcome == GameElementsGrant::Outcome::Granted ? std::string() : grant.FailureReason()};
}

} // namespace fw
