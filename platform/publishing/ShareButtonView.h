#pragma once
// ShareButtonView: a framework button that shares the game through the framework's share service
// with the subject, body text, headline and store address of the general parameters; offline it
// shows the no-connection popup instead. A main-context view; owned by the engine.
#include "framework/kernel/injection/GameView.h"

#include <memory>

namespace fw {
class GeneralParameterConfigModel;
class IShareService;
class NetworkCheck;
class SoundManager;
} // namespace fw

namespace platform {

class ShareButtonView : public fw::MainView {
    HF_COMPONENT(ShareButtonView, "platform::ShareButtonView")
    HF_INJECTABLE(ShareButtonView, fw::MainView);

public:
    ShareButtonView() = default;
    ShareButtonView(const ShareButtonView& other) : fw::MainView(other) {}

    HF_INJECT(std::shared_ptr<fw::SoundManager>, soundManager);
    HF_INJECT(std::shared_ptr<fw::IShareService>, shareService);
    HF_INJECT(std::shared_ptr<fw::GeneralParameterConfigModel>, generalParameterConfigModel);
    HF_INJECT(std::shared_ptr<fw::NetworkCheck>, networkCheck);

    void OnClick();

protected:
    void OnRegister() override;
};

} // namespace platform
