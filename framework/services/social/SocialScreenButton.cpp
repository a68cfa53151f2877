/*
 * Hook ties a view's button to a handler, and Click decides what one press leads to. Click runs
 * its checks in a fixed order: sound, connection, social service, sign-in state. The first check
 * that fails ends the click without calling open.
 */
#include "framework/services/social/SocialScreenButton.h"

#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/ui/Button.h"

namespace fw {

void SocialScreenButton::Hook(MainView& view, bool& hooked, std::function<void(MainView&)> onClick) {
    if (hooked) {
        return;
    }
    if (auto* button = view.GetComponent<engine::Button>()) {
        // Set only once a button was found, so a call on a view without one can be repeated later.
        hooked = true;
        button->onClick().AddListener([self = engine::Ref<MainView>(&view), onClick = std::move(onClick)] {
            // The listener holds a Ref instead of the raw view, so a click after the view is gone
            // does nothing.
            if (MainView* live = self.get()) {
                onClick(*live);
            }
        });
    }
}

void SocialScreenButton::Click(const std::string& logName, bool logSteps, NetworkCheck* networkCheck,
                               ISocialService* socialService, SoundManager* soundManager,
                               const std::function<void()>& open) {
    engine::Debug::Log(logName + ".OnClick");
    if (soundManager) {
        soundManager->PlaySound(SoundMapping::Map()->GeneralButtonClick, SoundLayer::Main, false);
    }
    if (!networkCheck || !networkCheck->HasInternetConnection()) {
        if (networkCheck) {
            networkCheck->ShowNoConnectionPopup();
        }
        return;
    }
    if (logSteps) {
        engine::Debug::Log("PassedConnectionCheck");
    }
    if (!socialService) {
        return;
    }
    if (socialService->IsAuthenticated()) {
        if (logSteps) {
            engine::Debug::Log(logName + ".IsAuthenticated");
        }
        open();
        return;
    }
    // The screen is not opened on this click; the player taps again once signed in.
    socialService->Authenticate();
    // networkCheck needs no null test here, because the connection check above has already
    // returned without one.
    if (engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer) {
        networkCheck->ShowNoSocialServicePopup();
    }
}

} // namespace fw
