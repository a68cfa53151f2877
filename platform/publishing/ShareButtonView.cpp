/*
 * Hooks the button's click at registration and, on a click, checks the connection before it reads
 * the share texts from the general parameters and calls the share service. Each injected service
 * is tested before use, so a missing one ends the click quietly.
 */
#include "platform/publishing/ShareButtonView.h"

#include "framework/data/GeneralParameterConfigModel.h"
#include "framework/net/NetworkCheck.h"
#include "framework/services/KernelServices.h"
#include "framework/services/sound/ButtonClickBasicSound.h"
#include "framework/services/sound/SoundManager.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"

HF_REGISTER_COMPONENT(platform::ShareButtonView)

namespace platform {

void ShareButtonView::OnRegister() {
    fw::MainView::OnRegister();
    fw::HookClick(gameObject(), [this] { OnClick(); });
}

void ShareButtonView::OnClick() {
    engine::Debug::Log(Tag() + ": OnClick");
    // A missing networkCheck is treated as offline, but then there is no popup to show.
    if (!networkCheck || !networkCheck->HasInternetConnection()) {
        if (networkCheck) {
            networkCheck->ShowNoConnectionPopup();
        }
        return;
    }
    if (!shareService || !generalParameterConfigModel) {
        return;
    }
    const auto& parameters = *generalParameterConfigModel;
    // Picks the parameter that holds the store address: iOSAppStoreUrl on an iPhone player,
    // GooglePlayAppStoreUrl on every other platform.
    const bool iPhone = engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer;
    shareService->ShareWithImage(
        parameters.GetString("ShareSubject", ""), parameters.GetString("ShareBodyText", ""),
        parameters.GetString(iPhone ? "iOSAppStoreUrl" : "GooglePlayAppStoreUrl", ""),
        parameters.GetString("ShareHeadLine", ""));
}

} // namespace platform
