/*
 * Turns a press into either the no-internet popup or the support list plus one analytics report,
 * with the popup's name looked up from the parents at press time.
 */
#include "game/ui/HelpShiftButton.h"

#include "game/core/analytics/GameDDNAManager.h"
#include "game/ui/ComPopupBase.h"
#include "platform/services/HelpShiftService.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/GameObject.h"
#include "studio/core/MirraMainController.h"

HF_REGISTER_COMPONENT(game::HelpShiftButton)

namespace game {

std::string HelpShiftButton::PopupName() const {
    const game::ComPopupBase* popup = gameObject()->GetComponentInParent<game::ComPopupBase>(true);
    if (popup == nullptr) {
        return kDefaultPopupName;
    }
    // The first non-empty name wins; popupKey is returned even when it is empty, so the default is
    // only for a button without a popup.
    if (!popup->gameDDNAPopupStringName.empty()) {
        return popup->gameDDNAPopupStringName;
    }
    if (!popup->m_DDNAPopupName.empty()) {
        return popup->m_DDNAPopupName;
    }
    return popup->popupKey;
}

void HelpShiftButton::OnClick() {
    // This path returns before the report, so offline presses are not counted.
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        studio::MirraMainController::ShowNoInternetPopup();
        return;
    }
    platform::HelpShiftService::Instance()->ShowFAQs();
    if (auto* ddna = game::GameDDNAManager::Instance()) {
        ddna->SendUiInteractionDDNA(1, PopupName(), "HelpShift");
    }
}

} // namespace game
