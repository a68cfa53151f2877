/*
 * Adds a sound to the base popup's opening, reports the back key as handled without acting on it,
 * and closes on the home button's name while ignoring other names.
 */
#include "game/training/TrainingPopupFailView.h"

#include "runtime/engine/core/ComponentType.h"
#include "studio/core/audio/MirraAudio.h"

HF_REGISTER_COMPONENT(game::TrainingPopupFailView)

namespace game {

void TrainingPopupFailView::ShowPopup() {
    ComPopupBase::ShowPopup();
    studio::MirraAudio::PlaySound(kShowSound);
}

bool TrainingPopupFailView::OnBackButtonPress() {
    return true;
}

void TrainingPopupFailView::ClickChildBtn(const std::string& buttonName) {
    if (buttonName == kHomeKey) {
        CloseBtnClick();
    }
}

} // namespace game
