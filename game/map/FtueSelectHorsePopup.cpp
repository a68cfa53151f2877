/*
 * Sends one result through selectEvent: OnConfirm reports a valid index and closes, and OnDestroy
 * reports -1 if nothing was reported before.
 */
#include "game/map/FtueSelectHorsePopup.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::FtueSelectHorsePopup)

namespace game {

void FtueSelectHorsePopup::OnConfirm(int index) {
    if (index < 0 || index >= static_cast<int>(horses.size()) || m_Reported) {
        return;
    }
    Report(index);
    Close();
}

void FtueSelectHorsePopup::Report(int index) {
    if (m_Reported) {
        return;
    }
    // Set before Invoke, so a listener that ends the popup cannot cause a second report.
    m_Reported = true;
    selectEvent.Invoke(index);
}

void FtueSelectHorsePopup::OnDestroy() {
    Report(-1);
    ComPopupBase::OnDestroy();
}

} // namespace game
