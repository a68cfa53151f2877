/*
 * Runs the version handshake as a loop around one state field, _handshakeState. The initializer
 * sends a request and waits; the answer callback either sets CanContinue, which ends the loop, or
 * goes through HandleErrorResponse to ShowDialog, which puts the state on hold. From there the
 * dialog's callbacks move it: Retry sends the loop round again, while Continue or a plain close
 * lets it end. The callbacks do not wake the loop; it reads the field at its next turn.
 */
#include "framework/net/GameConnector.h"

#include "framework/kernel/boot/IServiceResolver.h"
#include "framework/net/ServerErrorData.h"
#include "framework/services/GeneralDialogData.h"
#include "runtime/engine/core/Debug.h"

namespace fw {

namespace {

constexpr const char* kMaintenanceTitle = "Server under maintenance";
constexpr const char* kMaintenanceMessage = "Server is under maintenance. Please try again in 1 hour.";

} // namespace

engine::Routine GameConnector::ModuleInitializer() {
    engine::Debug::Log("Handshake Start ------------");
    // Without a resolver the service stays null, and ShowDialog then lets start-up continue
    // instead of waiting on a dialog.
    _dialogService = _serviceResolver ? _serviceResolver->Get<IGeneralDialogService>() : nullptr;
    _handshakeState = HandshakeLoopState::TryHandshake;
    _connectionHandler = std::make_unique<ConnectionHandler>();
    // No database: the handshake goes out without a login token.
    _connectionHandler->Init(nullptr);
    while (true) {
        if (_handshakeState == HandshakeLoopState::TryHandshake) {
            engine::Coroutine request = StartCoroutine(_connectionHandler->SendRequest(
                RequestType::GetVersion,
                [this](RequestResult result, const std::string& response) {
                    HandleHandshakeResponse(result, response);
                },
                std::string()));
            co_yield request;
            if (_handshakeState == HandshakeLoopState::TryHandshake && request.IsFinished()) {
                // Nothing answered (the request was stopped): ask the player rather than spin.
                engine::Debug::LogWarning("GameConnector - the version request ended without an answer");
                // Takes the same path as an unreachable server; the response can be empty because
                // that case takes its text from the constants.
                HandleErrorResponse(RequestResult::CantReachServer, std::string());
            }
        } else if (_handshakeState == HandshakeLoopState::DisconnectedOnHold) {
            // The choice is polled once a second, so a pressed button takes effect at the next
            // check, up to about a second later.
            co_yield engine::WaitForSeconds{1.0f};
        } else {
            engine::Debug::Log("Handshake end ------------");
            co_return;
        }
    }
}

// Ok alone ends the handshake here; the text that came with it is logged but not parsed.
void GameConnector::HandleHandshakeResponse(RequestResult result, const std::string& response) {
    engine::Debug::Log("HandleHandshakeResponse (result=" + RequestResultName(result) + ")\nresponse=" + response);
    if (result == RequestResult::Ok) {
        _handshakeState = HandshakeLoopState::CanContinue;
        engine::Debug::Log("HandleGetVersionResponse - no update required");
        return;
    }
    HandleErrorResponse(result, response);
}

void GameConnector::HandleErrorResponse(RequestResult result, const std::string& response) {
    engine::Debug::Log("GameConnector.HandleErrorResponse (result=" + RequestResultName(result) +
                       ")\nresponse: " + response);
    std::string title;
    std::string message;
    switch (result) {
    case RequestResult::NoInternet:
        title = "Connection Error";
        message = "Unable to connect with server. Check you internet connection and try again";
        break;
    case RequestResult::CantReachServer:
        title = kMaintenanceTitle;
        message = kMaintenanceMessage;
        break;
    case RequestResult::OkWithErrorInside: {
        const auto error = ServerErrorData::FromAnswer(response);
        if (!error) {
            engine::Debug::LogWarning("GameConnector.HandleErrorResponse - the answer has no readable error member");
        } else {
            engine::Debug::Log("Handling server error message: " + error->ToString());
        }
        // Code 17 is the one server error with a text of its own: the server's title is shown and
        // its message goes in as the url, so a message "abc" gives "(url=abc)". Another code, or
        // an answer that could not be read, falls back to the maintenance text.
        if (error && error->code == 17) {
            title = error->title;
            message = "You must update your game - update initiated (url=" + error->message + ").";
        } else {
            title = kMaintenanceTitle;
            message = kMaintenanceMessage;
        }
        break;
    }
    default:
        break;
    }
    ShowDialog(title, message);
}

void GameConnector::ShowDialog(const std::string& title, const std::string& message) {
    // Put on hold before the dialog is shown, so that a button callback is the later write; set
    // after Show, this could overwrite a choice already made.
    _handshakeState = HandshakeLoopState::DisconnectedOnHold;
    if (!_dialogService) {
        // Nobody can answer a dialog: start-up goes on rather than wait for ever.
        engine::Debug::LogError("GameConnector.ShowDialog - no dialog service; continuing without handshake");
        _handshakeState = HandshakeLoopState::CanContinue;
        return;
    }
    GeneralDialogData data;
    data.title = title;
    data.message = message;
    data.hasCloseButton = false;
    // The dialog can outlast this component, so its callbacks hold a Ref and test it before
    // writing the state.
    engine::Ref<GameConnector> self(this);
    data.buttons.push_back(std::make_shared<DialogButtonData>(RetryCaption, [self] {
        if (GameConnector* connector = self.get()) {
            connector->_handshakeState = HandshakeLoopState::TryHandshake;
        }
    }));
    data.buttons.push_back(std::make_shared<DialogButtonData>(ContinueCaption, [self] {
        if (GameConnector* connector = self.get()) {
            connector->_handshakeState = HandshakeLoopState::CanContinue;
        }
    }));
    std::shared_ptr<IModalHandle> handle = _dialogService->Show(data, true, false, false);
    // Drops the watch on an earlier dialog, so a late close of that one cannot be taken for a
    // dismissal of the new one while the state is on hold.
    _dialogClosed = base::Subscription();
    if (!handle) {
        engine::Debug::LogError("GameConnector.ShowDialog - the dialog could not be shown; continuing without handshake");
        _handshakeState = HandshakeLoopState::CanContinue;
        return;
    }
    // A button sets the state before the dialog closes; a close without one is the back button.
    _dialogClosed = handle->CloseCompleteEvent().SubscribeScoped([self](IModalHandle*) {
        GameConnector* connector = self.get();
        if (connector && connector->_handshakeState == HandshakeLoopState::DisconnectedOnHold) {
            engine::Debug::Log("GameConnector - handshake dialog closed without a choice; continuing without handshake");
            connector->_handshakeState = HandshakeLoopState::CanContinue;
        }
    });
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::GameConnector)
