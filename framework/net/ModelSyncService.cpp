#include "framework/net/ModelSyncService.h"

#include "framework/core/extensions/StringExtensions.h"
#include "framework/data/LMPlayerPrefs.h"
#include "framework/net/PlayerInfoService.h"
#include "runtime/engine/core/Debug.h"

#include <nlohmann/json.hpp>

namespace fw {

std::string FlowDisconnectReasonName(FlowDisconnectReason reason) {
    switch (reason) {
    case FlowDisconnectReason::Undefined: return "Undefined";
    case FlowDisconnectReason::NoInternet: return "NoInternet";
    case FlowDisconnectReason::CantReachServer: return "CantReachServer";
    case FlowDisconnectReason::ServerInternalError: return "ServerInternalError";
    case FlowDisconnectReason::ExpiredToken: return "ExpiredToken";
    case FlowDisconnectReason::SwitchUser: return "SwitchUser";
    case FlowDisconnectReason::ClientUpdateStarted: return "ClientUpdateStarted";
    }
    return std::to_string(static_cast<int>(reason));
}

ModelSyncService::ModelSyncService() = default;
ModelSyncService::~ModelSyncService() = default;

void ModelSyncService::Init() {}

async::Promise<> ModelSyncService::TryConnectToServer() {
    _promise.Resolve();
    return _promise;
}

std::int32_t ModelSyncService::GetMaxProgress() { return 0; }
void ModelSyncService::ReportMaxProgress(std::int32_t) {}
void ModelSyncService::SyncData() {}
void ModelSyncService::GetServerTime() {}
engine::Routine ModelSyncService::WaitForState(SyncLoopState) { co_return; }
engine::Routine ModelSyncService::WaitWhileInState(float, SyncLoopState) { co_return; }
engine::Routine ModelSyncService::StartOnDemandMode(bool) { co_return; }
void ModelSyncService::SwitchUserAndRestartFlow(const std::string&) {}
void ModelSyncService::RestartFlow(bool) {}
void ModelSyncService::RestartFlowAfterUserSwitch() {}
void ModelSyncService::RestartFlowAfterBackground() {}
void ModelSyncService::ResumeConnectionAfterHold() {}


void ModelSyncService::HandleErrorResponse(RequestResult result, const std::string& response) {
    using R = RequestResult;
    engine::Debug::Log("ModelSync.HandleErrorResponse (result=" + RequestResultName(result) +
                       ")\nresponse: " + StringExtensions::SSubstring(response, 200));
    switch (result) {
    case R::NoInternet:
        _flowDisconnectReason = FlowDisconnectReason::NoInternet;
        _syncState = SyncLoopState::DisconnectedOnHold;
        break;
    case R::CantReachServer:
        _flowDisconnectReason = FlowDisconnectReason::CantReachServer;
        _syncState = SyncLoopState::DisconnectedOnHold;
        break;
    case R::UnAuthorized:
        _flowDisconnectReason = FlowDisconnectReason::ExpiredToken;
        _syncState = SyncLoopState::DisconnectedOnHold;
        break;
    case R::InternalServerError:
        _flowDisconnectReason = FlowDisconnectReason::ServerInternalError;
        _syncState = SyncLoopState::DisconnectedOnHold;
        break;
    case R::OkWithErrorInside: {
        _syncState = SyncLoopState::DisconnectedOnHold;
        const auto answer = nlohmann::json::parse(response, nullptr, false);
        const nlohmann::json* error =
            answer.is_object() && answer.contains("error") && answer["error"].is_object() ? &answer["error"] : nullptr;
        if (error == nullptr) {
            engine::Debug::LogWarning("ModelSync.HandleErrorResponse - the answer has no readable error member");
            break;
        }
        const int code = error->contains("code") && (*error)["code"].is_number_integer() ? (*error)["code"].get<int>() : 0;
        const std::string message =
            error->contains("message") && (*error)["message"].is_string() ? (*error)["message"].get<std::string>() : "";
        engine::Debug::Log("Handling server error message: ServerErrorData: message=" + message +
                           " code=" + std::to_string(code));
        if (code == 17) {
            _flowDisconnectReason = FlowDisconnectReason::ClientUpdateStarted;
        } else if (code == 401) {
            _flowDisconnectReason = FlowDisconnectReason::ExpiredToken;
        } else if (code == 500 && message == "User not foundPlayer not found") {
            engine::Debug::Log("ModelSync.HandleErrorResponse() - PlayerId not found on server => staring new game");
            LMPlayerPrefs::SetValue(PlayerInfoService::kPlayerIdKey, std::string("0"));
            _syncState = SyncLoopState::LoggingIn;
        }
        break;
    }
    default:
        _syncState = SyncLoopState::DisconnectedOnHold;
        break;
    }
    if (connectionDisconnectedSignal) {
        connectionDisconnectedSignal->Dispatch(_flowDisconnectReason);
    }
}

} // namespace fw
