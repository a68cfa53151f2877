/*
 * Reads the stored mute of the Main layer as the switch's state and flips it on a click; without a
 * sound manager the switch reads on.
 */
#include "framework/services/sound/SoundToggleButtonView.h"

HF_REGISTER_COMPONENT(fw::SoundToggleButtonView)

namespace fw {

bool SoundToggleButtonView::IsOn() {
    return !soundManager || !soundManager->IsLayerMuteStored(SoundLayer::Main);
}

void SoundToggleButtonView::OnClick() {
    if (soundManager) {
        if (soundManager->IsLayerMuteStored(SoundLayer::Main)) {
            soundManager->UnMuteSoundLayer(SoundLayer::Main);
            // Comes after the unmute, so the player's own mute no longer silences this click.
            soundManager->PlaySound(SoundMapping::Map()->GeneralButtonClick, SoundLayer::Main);
        } else {
            soundManager->MuteSoundLayer(SoundLayer::Main);
        }
    }
    UpdateLabel();
}

} // namespace fw
