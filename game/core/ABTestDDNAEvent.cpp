/*
 * Sends the "removeUsers" event after four checks in turn: a result exists, the network is
 * reachable, the state is Excluded and the event is not marked as sent. The first check that fails
 * logs its reason and ends the call with the result unchanged.
 */
#include "game/core/ABTestDDNAEvent.h"

#include "analytics/MirraFlurry.h"
#include "game/core/ABTestState.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"

namespace game {

void ABTestDDNAEvent::SendRemoveUsersEvent(const ABTestResultDataPtr& result) {
    if (result == nullptr) {
        engine::Debug::LogError("ABTestDDNAEvent::ShouldSendRemoveUsers::No, test is null");
        return;
    }
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        engine::Debug::LogError("ABTestDDNAEvent::ShouldSendRemoveUsers::No, no internet connection");
        return;
    }
    if (result->state != ABTestState::Excluded) {
        engine::Debug::LogError("ABTestDDNAEvent::ShouldSendRemoveUsers::No, state is not excluded");
        return;
    }
    if (result->hasRemoveUser) {
        engine::Debug::LogError("ABTestDDNAEvent::ShouldSendRemoveUsers::No, event already sent");
        return;
    }
    engine::Debug::LogError("ABTestDDNAEvent::Sending remove users");
    // Mark and save come before the send: once the mark is stored, a stop ahead of the send loses
    // the event rather than repeating it.
    result->hasRemoveUser = true;
    result->Save();
    analytics::MirraFlurry::LogEventDeltaDNA(
        "removeUsers", {{"excludeUser", std::any(true)}, {"decisionPoint", std::any(result->decisionPoint)}});
}

} // namespace game
