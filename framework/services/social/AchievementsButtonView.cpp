#include "framework/services/social/AchievementsButtonView.h"

#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/ui/Button.h"

namespace fw {

void AchievementsButtonView::AddListeners() {
    MainView::AddListeners();
    if (_hooked) {
        return;
    }
    if (auto* button = GetComponent<engine::Button>()) {
        _hooked = true;
        button->onClick().AddListener([self = engine::Ref<AchievementsButtonView>(this)] {
            if (AchievementsButtonView* view = self.get()) {
                view->OnClick();
            }
        });
    }
}

void AchievementsButtonView::OnClick() {
    engine::Debug::Log("AchievementsButton.OnClick");
    if (soundManager) {
        soundManager->PlaySound(SoundMapping::Map()->GeneralButtonClick, SoundLayer::Main, false);
    }
    if (!networkCheck || !networkCheck->HasInternetConnection()) {
        if (networkCheck) {
            networkCheck->ShowNoConnectionPopup();
        }
        return;
    }
    if (!socialService) {
        return;
    }
    if (socialService->IsAuthenticated()) {
        if (showAchievementsSignal) {
            showAchievementsSignal->Dispatch();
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

HF_REGISTER_COMPONENT(fw::AchievementsButtonView)
