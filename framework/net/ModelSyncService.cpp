#include "framework/net/ModelSyncService.h"

#include "framework/core/logging/CoreLogger.h"
#include "framework/data/DataElement.h"
#include "framework/kernel/boot/GameApplication.h"
#include "framework/net/ConnectionHandler.h"
#include "framework/net/ModelSyncServiceInternal.h"
#include "framework/net/ServerTime.h"
#include "framework/net/SyncDataExchange.h"
#include "framework/services/GeneralDialogData.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/scenes/SceneManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace fw {

namespace {

using model_sync_detail::Log;
using model_sync_detail::LogError;
using model_sync_detail::LogWarning;
using model_sync_detail::ParseInt32;

using Json = nlohmann::ordered_json;
using R = RequestResult;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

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

std::string ModelSyncService::SyncLoopStateName(SyncLoopState state) {
    switch (state) {
    case SyncLoopState::LoggingIn: return "LoggingIn";
    case SyncLoopState::GettingSync: return "GettingSync";
    case SyncLoopState::Connected: return "Connected";
    case SyncLoopState::DisconnectedOnHold: return "DisconnectedOnHold";
    }
    return std::to_string(static_cast<int>(state));
}

std::string ModelSyncService::SyncTypeName(SyncType type) {
    switch (type) {
    case SyncType::Continuous: return "Continuous";
    case SyncType::OnDemand: return "OnDemand";
    case SyncType::Off: return "Off";
    }
    return std::to_string(static_cast<int>(type));
}

ModelSyncService::ModelSyncService() = default;
ModelSyncService::~ModelSyncService() {
    if (gameResumedSignal && _resumedListener != 0) {
        gameResumedSignal->RemoveListener(_resumedListener);
    }
    if (networkConnectionChangedSignal && _networkListener != 0) {
        networkConnectionChangedSignal->RemoveListener(_networkListener);
    }
}

void ModelSyncService::Init() {
    if (initialized) {
        return;
    }
    _connectionHandler = std::make_shared<ConnectionHandler>();
    _connectionHandler->Init(_gameDB);
    if (gameResumedSignal) {
        _resumedListener = gameResumedSignal->AddListener([this](float pausedFor) { OnGameResumed(pausedFor); });
    }
    if (networkConnectionChangedSignal) {
        _networkListener = networkConnectionChangedSignal->AddListener(
            [this](bool connected) { OnNetworkConnectionChanged(connected); });
    }
    initialized = true;
}

void ModelSyncService::OnGameResumed(float pausedFor) {
    (void)pausedFor;
    if (IsHeldForClientUpdate()) {
        Log("Back in the foreground with the flow stopped for the client update: it stays stopped");
        return;
    }
    if (_syncState == SyncLoopState::DisconnectedOnHold) {
        Log("Back in the foreground with the flow on hold: restarting");
        RestartFlowAfterBackground();
    }
}

void ModelSyncService::OnNetworkConnectionChanged(bool connected) {
    if (connected && IsHeldForClientUpdate()) {
        Log("The network is back with the flow stopped for the client update: it stays stopped");
        return;
    }
    if (connected && _syncState == SyncLoopState::DisconnectedOnHold) {
        Log("The network is back with the flow on hold: resuming");
        ResumeConnectionAfterHold();
    }
}

bool ModelSyncService::IsHeldForClientUpdate() const {
    return _syncState == SyncLoopState::DisconnectedOnHold &&
           _flowDisconnectReason == FlowDisconnectReason::ClientUpdateStarted;
}

void ModelSyncService::ShowErrorDialog(const std::string& title, const std::string& message,
                                       const std::string& buttonCaption) {
    if (!_generalDialog) {
        LogError("ShowErrorDialog - no dialog service to show \"" + message + "\"");
        return;
    }
    GeneralDialogData data;
    data.title = title;
    data.message = message;
    data.hasCloseButton = false;
    if (!buttonCaption.empty()) {
        const std::weak_ptr<int> alive = _lifetime;
        data.buttons.push_back(std::make_shared<DialogButtonData>(buttonCaption, [this, alive] {
            if (!alive.expired()) {
                ResumeConnectionAfterHold();
            }
        }));
    }
    _generalDialog->Show(data, true, false, false);
}

void ModelSyncService::Start(engine::Routine routine) {
    if (!routineRunner) {
        LogError("no routine runner: the sync routine cannot run");
        return;
    }
    routineRunner->StartCoroutine(std::move(routine));
}

async::Promise<> ModelSyncService::TryConnectToServer() {
    if (!initialized) {
        _promise.Resolve();
        return _promise;
    }
    if (engine::SceneManager::GetActiveScene().name().find("Upload") != std::string::npos) {
        Log("Running in upload mode - skipping connection with the server...");
        _promise.Resolve();
        return _promise;
    }
    syncType = SyncType::OnDemand;
    std::string modeText = "Continuous";
    // Null when the document is absent or unreadable (the kernel's reader has logged why).
    const DataElementPtr config = GameApplication::GetConfiguration("connection");
    if (config && !config->IsNull()) {
        try {
            if (config->ContainsKey(SYNC_TYPE_KEY)) {
                modeText = DataElement::ToText((*config)[SYNC_TYPE_KEY]);
            }
            if (config->ContainsKey(SYNC_LOOP_KEY)) {
                syncLoopLength = DataElement::ToFloat((*config)[SYNC_LOOP_KEY]);
            }
            if (config->ContainsKey(SYNC_ENABLED_KEY) && !DataElement::ToBool((*config)[SYNC_ENABLED_KEY])) {
                _dataSyncEnabled = false;
            }
        } catch (const std::exception& e) {
            LogError(std::string("a member of the connection configuration is unreadable: ") + e.what());
        }
    }
    const std::string mode = Lower(modeText);
    if (mode == "continuous") {
        syncType = SyncType::Continuous;
    } else if (mode == "ondemand") {
        syncType = SyncType::OnDemand;
    } else if (mode == "off") {
        syncType = SyncType::Off;
    } else {
        engine::Debug::LogError(base::Format(
            "Wrong configuraton in connection config file, the {0} key is not of the type SyncType \n Message "
            "received:{1}",
            SYNC_TYPE_KEY, "Requested value '" + modeText + "' was not found."));
    }
    if (syncType == SyncType::Off) {
        _promise.Resolve();
        return _promise;
    }
    if (!routineRunner) {
        // Nothing could ever settle the wait: start-up goes on without the server.
        LogError("no routine runner: the sync cannot run; going on without the framework server");
        _promise.Resolve();
        return _promise;
    }
    Start(WaitForState(SyncLoopState::Connected));
    if (syncType == SyncType::Continuous) {
        Start(AsyncLoop());
    } else {
        Start(StartOnDemandMode(false));
    }
    return _promise;
}

std::int32_t ModelSyncService::GetMaxProgress() {
    const std::string text = _gameDB ? _gameDB->LoadSyncInfo(keyMaxProgress) : std::string();
    std::int32_t value = 0;
    if (!ParseInt32(text, value)) {
        if (!text.empty()) {
            LogWarning("the stored maxProgress is no whole number; reading 0");
        }
        return 0;
    }
    return value;
}

void ModelSyncService::ReportMaxProgress(std::int32_t maxProgress) {
    if (_gameDB) {
        _gameDB->SaveSyncInfo(keyMaxProgress, std::to_string(maxProgress));
    }
}

void ModelSyncService::SyncData() {
    if (syncType != SyncType::OnDemand) {
        Log("SyncData will only work when syncType is OnDemand, sync type is now " + SyncTypeName(syncType));
        return;
    }
    if (!_dataSyncEnabled) {
        Log("DataSync is disabled, will not attempt to sync player state");
        return;
    }
    _timedOut = false;
    if (_syncState == SyncLoopState::Connected) {
        Start(TrySyncData());
    } else if (!_loggedIn) {
        _syncState = SyncLoopState::LoggingIn;
        Start(StartOnDemandMode(true));
    } else {
        Log("Sync Data was called before sync state is ready, listen to the ModelSyncCompletedSignal to know when it "
            "is safe to sync data. Current Sync State:" +
            SyncLoopStateName(_syncState));
    }
}

void ModelSyncService::GetServerTime() {
    Start(TryGetServerTime());
}

engine::Routine ModelSyncService::WaitForState(SyncLoopState state) {
    const std::weak_ptr<int> alive = _lifetime;
    Log("Waiting for state=" + SyncLoopStateName(state) + " (current=" + SyncLoopStateName(_syncState) + ")");
    float elapsed = 0;
    while (_syncState != state && elapsed < syncLoopLength) {
        co_yield engine::WaitForSeconds{1.0f};
        if (alive.expired()) {
            co_return;
        }
        elapsed += 1.0f;
    }
    Log(base::Format("ModelSyncService state: {0} Waited for state={1} {2} seconds.", SyncLoopStateName(_syncState),
                     SyncLoopStateName(state), elapsed));
    if (_syncState == state) {
        co_return;
    }
    _timedOut = true;
    LogWarning("ModelSync - Timing out...");
    _promise.Resolve();
    if (modelSyncCompletedSignal) {
        modelSyncCompletedSignal->Dispatch();
    }
}

engine::Routine ModelSyncService::WaitWhileInState(float secs, SyncLoopState state) {
    const std::weak_ptr<int> alive = _lifetime;
    _timedOut = false;
    float remaining = secs;
    while (remaining > 0) {
        const float step = std::min(remaining, 1.0f);
        remaining -= step;
        co_yield engine::WaitForSeconds{step};
        if (alive.expired() || _syncState != state) {
            co_return;
        }
    }
}

engine::Routine ModelSyncService::PauseAfterLateAnswer() {
    if (!_lateAnswerDropped) {
        co_return;
    }
    _lateAnswerDropped = false;
    co_yield engine::WaitForSeconds{kHoldPollInterval};
}

engine::Routine ModelSyncService::AsyncLoop() {
    const std::weak_ptr<int> alive = _lifetime;
    while (_keepRunning && !alive.expired()) {
        switch (_syncState) {
        case SyncLoopState::LoggingIn: {
            engine::Routine login = TryLogin();
            co_yield std::move(login);
            break;
        }
        case SyncLoopState::GettingSync: {
            engine::Routine fetch = TryGetPlayerData();
            co_yield std::move(fetch);
            break;
        }
        case SyncLoopState::Connected: {
            engine::Routine wait = WaitWhileInState(kPushInterval, SyncLoopState::Connected);
            co_yield std::move(wait);
            if (alive.expired()) {
                co_return;
            }
            engine::Routine push = TrySyncData();
            co_yield std::move(push);
            break;
        }
        case SyncLoopState::DisconnectedOnHold: {
            engine::Routine wait = WaitWhileInState(kHoldPollInterval, SyncLoopState::DisconnectedOnHold);
            co_yield std::move(wait);
            break;
        }
        }
        if (alive.expired()) {
            co_return;
        }
        engine::Routine pause = PauseAfterLateAnswer();
        co_yield std::move(pause);
    }
}

engine::Routine ModelSyncService::StartOnDemandMode(bool sync) {
    const std::weak_ptr<int> alive = _lifetime;
    _timedOut = false;
    while (!alive.expired()) {
        if (_syncState == SyncLoopState::Connected || _syncState == SyncLoopState::DisconnectedOnHold || _timedOut) {
            break;
        }
        if (_syncState == SyncLoopState::LoggingIn) {
            engine::Routine login = TryLogin();
            co_yield std::move(login);
        } else {
            engine::Routine fetch = TryGetPlayerData();
            co_yield std::move(fetch);
        }
        if (alive.expired()) {
            co_return;
        }
        engine::Routine pause = PauseAfterLateAnswer();
        co_yield std::move(pause);
    }
    if (!alive.expired() && _syncState == SyncLoopState::Connected && sync) {
        engine::Routine push = TrySyncData();
        co_yield std::move(push);
    }
}

engine::Routine ModelSyncService::SendOwnRequest(RequestType type,
                                                 void (ModelSyncService::*onAnswer)(RequestResult,
                                                                                     const std::string&)) {
    const std::weak_ptr<int> alive = _lifetime;
    // The routine's own reference keeps the handler alive as long as its request runs.
    const std::shared_ptr<ConnectionHandler> handler = _connectionHandler;
    engine::Routine request = handler->SendRequest(
        type,
        [this, alive, onAnswer](RequestResult result, const std::string& text) {
            if (!alive.expired()) {
                (this->*onAnswer)(result, text);
            }
        },
        std::string());
    co_yield std::move(request);
}

engine::Routine ModelSyncService::TryLogin() {
    Log("TryLogin");
    if (_gameDB) {
        _gameDB->SaveSyncInfo(keyToken, "");
    }
    engine::Routine request = SendOwnRequest(RequestType::Login, &ModelSyncService::HandleLoginResponse);
    co_yield std::move(request);
}

engine::Routine ModelSyncService::TryGetPlayerData() {
    Log("TryGetPlayerData");
    engine::Routine request = SendOwnRequest(RequestType::GetData, &ModelSyncService::HandleGetdataResponse);
    co_yield std::move(request);
}

engine::Routine ModelSyncService::TryGetServerTime() {
    engine::Routine request = SendOwnRequest(RequestType::GetServerTime, &ModelSyncService::HandleServerTimeResponse);
    co_yield std::move(request);
}

engine::Routine ModelSyncService::TryGetVersion() {
    Log("TryGetVersion");
    if (_gameDB) {
        _gameDB->SaveSyncInfo(keyToken, "");
    }
    engine::Routine request = SendOwnRequest(RequestType::GetVersion, &ModelSyncService::HandleGetVersionResponse);
    co_yield std::move(request);
}

void ModelSyncService::HandleGetVersionResponse(RequestResult result, const std::string& response) {
    Log("HandleGetVersionResponse (result=" + RequestResultName(result) +
        ")\nresponse=" + SyncDataExchange::MaskedAnswer(response, 200));
    if (result != R::Ok) {
        HandleErrorResponse(result, response);
        return;
    }
    Log("HandleGetVersionResponse - no update required");
}

} // namespace fw
