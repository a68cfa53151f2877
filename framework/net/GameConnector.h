#pragma once
// The version handshake as a kernel module: its initializer ends only when the framework server
// has answered the version request with Ok, or the player has chosen to go on without it. A
// failed answer (no internet, server unreachable or down, an update required) shows a dialog
// whose buttons retry the handshake or continue without it; closing that dialog any other way
// (the back button) continues as well, so start-up never waits for ever. Owned by the engine as a
// component of the kernel's module list; main thread only.
#include "framework/kernel/boot/Module.h"
#include "framework/net/ConnectionHandler.h"
#include "framework/services/KernelServices.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"

#include <memory>
#include <string>

namespace fw {

enum class GameConnectorHandshakeLoopState { TryHandshake = 0, DisconnectedOnHold = 1, CanContinue = 2 };

// What a connector finds and runs once it initialises; a clone of its template starts without it.
struct GameConnectorHeld {
    std::shared_ptr<IGeneralDialogService> _dialogService;
    GameConnectorHandshakeLoopState _handshakeState = GameConnectorHandshakeLoopState::TryHandshake;
    std::unique_ptr<ConnectionHandler> _connectionHandler;
    // Watches the open dialog's close: a close without a button continues the start-up.
    base::Subscription _dialogClosed;
};

class GameConnector : public Module, private base::FreshOnCopyFields<GameConnectorHeld> {
    HF_COMPONENT(GameConnector, "fw::GameConnector")
public:
    using HandshakeLoopState = GameConnectorHandshakeLoopState;

    static constexpr const char* keyError = "error";
    static constexpr const char* RetryCaption = "Retry";
    static constexpr const char* ContinueCaption = "Continue without handshake";

    GameConnector() = default;
    GameConnector(const GameConnector&) = default;

    void HandleHandshakeResponse(RequestResult result, const std::string& response);
    void HandleErrorResponse(RequestResult result, const std::string& response);
    void ShowDialog(const std::string& title, const std::string& message);

    HandshakeLoopState handshakeState() const { return _handshakeState; }

protected:
    engine::Routine ModuleInitializer() override;
};

} // namespace fw
