#pragma once
// Whether the device can reach the internet, as the framework services ask it without waiting, and
// the two dialogs that tell the player a connection or the games service is missing. The state is
// the engine's reachability, re-read at every question; a change is announced with
// NetworkConnectionChangedSignal. A debug switch fakes a missing connection in development
// builds. Bound as a cross-context singleton.

#include "framework/services/KernelServices.h"
#include "runtime/inject/Injectable.h"
#include "runtime/inject/Signal.h"

#include <memory>

namespace fw {

class NetworkConnectionChangedSignal : public inject::Signal<bool> {};

class NetworkCheck {
    HF_INJECTABLE(NetworkCheck);

public:
    HF_INJECT(std::shared_ptr<NetworkConnectionChangedSignal>, networkConnectionChangedSignal);
    HF_INJECT(std::shared_ptr<IGeneralDialogService>, generalDialogService);

    // The last known state, refreshed from the engine's reachability; never blocks. False while a
    // fake "no connection" is set in a development build.
    bool HasInternetConnection();
    // A dialog without close button: no title, "No internet Connection", one "OK" button.
    void ShowNoConnectionPopup();
    // The same dialog naming the platform's games service.
    void ShowNoSocialServicePopup();
    // Development builds only; elsewhere logs an error and keeps the flag.
    void SetFakeNoConnection(bool fake);
    bool FakeNoConnection() const { return _fakeNoConnection; }

private:
    void ShowDialog(const std::string& title, const std::string& message);
    bool _fakeNoConnection = false;
    bool _lastState = true;
};

} // namespace fw
