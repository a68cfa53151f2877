/*
 * Leads the back key and the two alert buttons to the same CloseBtnClick, the back key dispatching
 * a click signal first.
 */
#include "studio/core/scenes/PermissionPopupControl.h"

#include "studio/core/MirraMainController.h"

namespace studio {

bool PermissionPopupControl::OnBackButtonPress() {
    MirraMainController* main = m_MainController.get();
    // Without a main controller no touch state can forbid it, so the key closes.
    if (main == nullptr || main->TouchEnable()) {
        if (uiButtonClickSignal) {
            uiButtonClickSignal->Dispatch(defaultButton.get());
        }
        CloseBtnClick();
    }
    return true;
}

void PermissionPopupControl::OnButtonClickWithButtonName(const std::string& name) {
    if (name == "ShowAlertViewOne" || name == "ShowAlertViewTwo") {
        CloseBtnClick();
    }
}

} // namespace studio

HF_REGISTER_COMPONENT(studio::PermissionPopupControl)
