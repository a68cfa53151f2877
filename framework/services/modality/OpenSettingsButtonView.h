#pragma once
// OpenSettingsButtonView: the button that opens the settings popup. A click plays the general
// button sound on the Main layer and asks for the popup (RequestOpenSettingsSignal, on which
// OpenSettingCommand adds it). A view of the main context; owned by the engine.
#include "framework/kernel/injection/GameView.h"
#include "framework/services/modality/OpenSettingCommand.h"
#include "framework/services/sound/SoundManager.h"

#include <memory>

namespace fw {

class OpenSettingsButtonView : public MainView {
    HF_COMPONENT(OpenSettingsButtonView, "fw::OpenSettingsButtonView")
    HF_INJECTABLE(OpenSettingsButtonView, MainView);

public:
    OpenSettingsButtonView() = default;
    OpenSettingsButtonView(const OpenSettingsButtonView& other) : MainView(other) {}

    HF_INJECT(std::shared_ptr<RequestOpenSettingsSignal>, openSettingsSignal);
    HF_INJECT(std::shared_ptr<SoundManager>, soundManager);

    // The button's click.
    void OnClick();

protected:
    // Hooks the click of the object's button.
    void AddListeners() override;

private:
    bool _hooked = false;
};

} // namespace fw
