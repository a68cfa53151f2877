#include "framework/services/social/LeaderboardButtonView.h"

#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/ui/Button.h"

namespace fw {

void LeaderboardButtonView::AddListeners() {
    MainView::AddListeners();
    if (_hooked) {
        return;
    }
    if (auto* button = GetComponent<engine::Button>()) {
        _hooked = true;
        button->onClick().AddListener([self = engine::Ref<LeaderboardButtonView>(this)] {
            if (LeaderboardButtonView* view = self.get()) {
                view->OnClick();
            }
        });
    }
}

void LeaderboardButtonView::OnClick() {
    engine::Debug::Log("LeaderBoardButton.OnClick");
    if (soundManager) {
        soundManager->PlaySound(SoundMapping::Map()->GeneralButtonClick, SoundLayer::Main, false);
    }
    if (!networkCheck || !networkCheck->HasInternetConnection()) {
        if (networkCheck) {
            networkCheck->ShowNoConnectionPopup();
        }
        return;
    }
    engine::Debug::Log("PassedConnectionCheck");
    if (!socialService) {
        return;
    }
    if (socialService->IsAuthenticated()) {
        engine::Debug::Log("LeaderBoardButton.IsAuthenticated");
        if (showLeaderboardSignal) {
            showLeaderboardSignal->Dispatch();
        }
        return;
    }
    // The screen is not opened on this click; the player taps again once signed in.
    socialService->Authenticate();
    if (engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer) {
        networkCheck->ShowNoSocialServicePopup();
    }
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::LeaderboardButtonView)
