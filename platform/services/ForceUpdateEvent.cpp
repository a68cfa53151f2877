#include "platform/services/ForceUpdateEvent.h"

#include "game/core/analytics/GameDDNAManager.h"

namespace platform {

void ForceUpdateEvent::RecordUiInteractionEvent(const std::string& uiName, bool isButton) {
    if (auto* ddna = analytics::GameDDNAManager::Instance()) {
        ddna->SendUiInteractionDDNA(isButton ? 1 : 0, uiName, isButton ? "button" : "popUp");
    }
}

} // namespace platform
