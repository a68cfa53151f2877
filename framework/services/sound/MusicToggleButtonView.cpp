/*
 * Reads and flips the stored mute of the Music layer, so a temporary hold does not change which
 * way a click goes.
 */
#include "framework/services/sound/MusicToggleButtonView.h"

HF_REGISTER_COMPONENT(fw::MusicToggleButtonView)

namespace fw {

bool MusicToggleButtonView::IsOn() {
    return !soundManager || !soundManager->IsLayerMuteStored(SoundLayer::Music);
}

void MusicToggleButtonView::OnClick() {
    if (soundManager) {
        if (soundManager->IsLayerMuteStored(SoundLayer::Music)) {
            // Unmuting comes first because PlaySound gives the source the mute that holds at that
            // moment.
            soundManager->UnMuteSoundLayer(SoundLayer::Music);
            soundManager->PlaySound(SoundMapping::Map()->GeneralButtonClick, SoundLayer::Music);
        } else {
            soundManager->MuteSoundLayer(SoundLayer::Music);
        }
    }
    UpdateLabel();
}

} // namespace fw
