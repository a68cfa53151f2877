/*
 * Shows and flips the vibration setting; without a settings model the switch reads off, and a
 * click leaves the setting alone but still refreshes the view.
 */
#include "framework/services/sound/VibrationToggleButtonView.h"

HF_REGISTER_COMPONENT(fw::VibrationToggleButtonView)

namespace fw {

bool VibrationToggleButtonView::IsOn() {
    return settingsStateModel && settingsStateModel->VibrationOn();
}

void VibrationToggleButtonView::OnClick() {
    if (soundManager) {
        soundManager->PlaySound(SoundMapping::Map()->GeneralButtonClick, SoundLayer::Main);
    }
    if (settingsStateModel) {
        settingsStateModel->ToogleVibration();
    }
    UpdateLabel();
}

} // namespace fw
