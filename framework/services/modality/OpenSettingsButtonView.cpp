/*
 * Hooks the button on the same object once and turns its click into a sound and a signal, skipping
 * whichever was not injected.
 */
#include "framework/services/modality/OpenSettingsButtonView.h"

#include "runtime/engine/ui/Button.h"

namespace fw {

void OpenSettingsButtonView::AddListeners() {
    MainView::AddListeners();
    if (_hooked) {
        return;
    }
    if (auto* button = GetComponent<engine::Button>()) {
        // Set only once a button is found, so a later AddListeners can still hook one, yet a
        // repeated call never doubles the click.
        _hooked = true;
        button->onClick().AddListener([self = engine::Ref<OpenSettingsButtonView>(this)] {
            if (OpenSettingsButtonView* view = self.get()) {
                view->OnClick();
            }
        });
    }
}

void OpenSettingsButtonView::OnClick() {
    if (soundManager) {
        soundManager->PlaySound(SoundMapping::Map()->GeneralButtonClick, SoundLayer::Main, false);
    }
    if (openSettingsSignal) {
        openSettingsSignal->Dispatch();
    }
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::OpenSettingsButtonView)
