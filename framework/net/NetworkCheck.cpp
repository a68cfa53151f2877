#include "framework/net/NetworkCheck.h"

#include "framework/core/logging/CoreLogger.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "framework/services/GeneralDialogData.h"
#include "framework/services/KernelServices.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"

namespace fw {

bool NetworkCheck::HasInternetConnection() {
    const bool reachable = engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
    if (reachable != _lastState) {
        _lastState = reachable;
        if (networkConnectionChangedSignal) {
            networkConnectionChangedSignal->Dispatch(reachable);
        }
    }
    if (_fakeNoConnection && BuildSettings::IsDevelopmentBuild()) {
        return false;
    }
    return _lastState;
}

void NetworkCheck::SetFakeNoConnection(bool fake) {
    engine::Debug::Log(std::string("NetworkCheck SetFakeNoConnection : ") + (fake ? "True" : "False"));
    if (!BuildSettings::IsDevelopmentBuild()) {
        engine::Debug::LogError("Faking no connection is only allowed in development builds");
        return;
    }
    _fakeNoConnection = fake;
}

void NetworkCheck::ShowDialog(const std::string& title, const std::string& message) {
    if (!generalDialogService) {
        engine::Debug::LogWarning("NetworkCheck: no dialog service to show \"" + message + "\"");
        return;
    }
    GeneralDialogData data;
    data.title = title;
    data.message = message;
    data.hasCloseButton = false;
    data.buttons.push_back(std::make_shared<BasicDialogButtonData>("OK"));
    generalDialogService->Show(data, true, false, false);
}

void NetworkCheck::ShowNoConnectionPopup() {
    ShowDialog("", "No internet Connection");
}

void NetworkCheck::ShowNoSocialServicePopup() {
    if (engine::Application::platform() == engine::RuntimePlatform::Android) {
        ShowDialog("Not Connected to Google Play", "Login to Google Play through device settings");
    } else {
        ShowDialog("Not connected to Game Center", "Login to Game Center through device settings");
    }
}

} // namespace fw
