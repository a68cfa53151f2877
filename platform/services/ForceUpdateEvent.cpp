/*
 * Passes the update prompt's interactions to the analytics provider when one is present; without a
 * provider the event is dropped.
 */
#include "platform/services/ForceUpdateEvent.h"

#include "analytics/IGameAnalyticsEvents.h"
#include "runtime/base/Provided.h"

namespace platform {

void ForceUpdateEvent::RecordUiInteractionEvent(const std::string& uiName, bool isButton) {
    if (auto* events = base::Provided<analytics::IGameAnalyticsEvents>::Get()) {
        events->SendUiInteraction(isButton ? 1 : 0, uiName, isButton ? "button" : "popUp");
    }
}

} // namespace platform
