#include "framework/net/ModelSyncService.h"

#include "framework/core/extensions/StringExtensions.h"
#include "framework/core/logging/CoreLogger.h"
#include "framework/data/DataElement.h"
#include "framework/data/LMPlayerPrefs.h"
#include "framework/data/SyncUpdates.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "framework/kernel/boot/GameApplication.h"
#include "framework/net/ConnectionHandler.h"
#include "framework/net/PlayerInfoService.h"
#include "framework/net/ServerErrorData.h"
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

void SetServerTime(const std::shared_ptr<IServerTime>& clock, const std::string& text) {
    if (auto server = std::dynamic_pointer_cast<ServerTime>(clock)) {
        server->Set(text);
    }
}

using Json = nlohmann::ordered_json;
using R = RequestResult;

std::string Tag() {
    return StringLoggingExtensions::Bold(StringLoggingExtensions::Colored("ModelSync", Colors::teal));
}

void Log(const std::string& text) {
    engine::Debug::Log(Tag() + " " + text);
}
void LogWarning(const std::string& text) {
    engine::Debug::LogWarning(Tag() + " " + text);
}
void LogError(const std::string& text) {
    engine::Debug::LogError(Tag() + " " + text);
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool ParseInt32(const std::string& text, std::int32_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && !text.empty();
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
    if (_syncState == SyncLoopState::DisconnectedOnHold) {
        Log("Back in the foreground with the flow on hold: restarting");
        RestartFlowAfterBackground();
    }
}

void ModelSyncService::OnNetworkConnectionChanged(bool connected) {
    if (connected && _syncState == SyncLoopState::DisconnectedOnHold) {
        Log("The network is back with the flow on hold: resuming");
        ResumeConnectionAfterHold();
    }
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
    DataElementPtr config;
    try {
        config = GameApplication::GetConfiguration("connection");
    } catch (const std::exception& e) {
        LogError(std::string("the connection configuration cannot be read: ") + e.what());
    }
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

engine::Routine ModelSyncService::UploadConfig(std::string tableName, std::string id, std::string recordJson,
                                               bool isBlob) {
    const bool uploadScene = engine::SceneManager::GetActiveScene().name().find("Upload") != std::string::npos;
    if (!uploadScene || !BuildSettings::IsDevelopmentBuild()) {
        engine::Debug::LogError("Uploading is only allowed from upload scene & in vexa editor");
        co_return;
    }
    Json value = Json::parse(recordJson, nullptr, false);
    if (value.is_discarded()) {
        LogError("UploadConfig - the record is no JSON text");
        co_return;
    }
    std::string serverTable;
    try {
        serverTable = SyncDataExchange::AdjustTableToServerTableName(tableName);
    } catch (const std::exception& e) {
        LogError(e.what());
        co_return;
    }
    Json row = SyncDataExchange::PreSend(value, isBlob);
    if (!row.is_object()) {
        row = Json{{"data", std::move(row)}};
    }
    row["id"] = id;
    const std::string body = Json::array({row}).dump();
    const std::weak_ptr<int> alive = _lifetime;
    const std::shared_ptr<ConnectionHandler> handler = _connectionHandler;
    engine::Routine request = handler->SendRequest(
        RequestType::UploadConfig,
        [this, alive](RequestResult result, const std::string& text) {
            if (!alive.expired()) {
                HandleUploadConfigRepsonse(result, text);
            }
        },
        body, nullptr, serverTable);
    co_yield std::move(request);
}

void ModelSyncService::HandleUploadConfigRepsonse(RequestResult result, const std::string& response) {
    if (result == R::Ok) {
        Log("HandleUploadConfigRepsonse (result=" + RequestResultName(result) +
            ")\nresponse=" + SyncDataExchange::MaskedAnswer(response, 200));
        return;
    }
    engine::Debug::LogError("Error response: " + RequestResultName(result) +
                            " response: " + SyncDataExchange::MaskedAnswer(response, 1000));
    HandleErrorResponse(result, response);
}

void ModelSyncService::DropLateAnswer() {
    LogWarning("ModelSync - Stopping sync flow due to time out");
    // The start-up wait is over; the flow goes on with the next request after a pause, so a slow
    // server is asked again instead of having every later answer dropped as well.
    _timedOut = false;
    _lateAnswerDropped = true;
}

void ModelSyncService::HandleLoginResponse(RequestResult result, const std::string& response) {
    if (_timedOut) {
        DropLateAnswer();
        return;
    }
    Log("HandleLoginResponse (result=" + RequestResultName(result) +
        ")\nresponse=" + SyncDataExchange::MaskedAnswer(response, 300));
    if (result != R::Ok) {
        HandleErrorResponse(result, response);
        return;
    }
    const Json answer = Json::parse(response, nullptr, false);
    if (!answer.is_object() || !answer.contains(keyPlayerId) ||
        !(answer[keyPlayerId].is_number_integer() || answer[keyPlayerId].is_string())) {
        LogError("HandleLoginResponse - the login answer has no readable playerId");
        HandleErrorResponse(R::InternalServerError, std::string());
        return;
    }
    std::int64_t playerId = 0;
    if (answer[keyPlayerId].is_number_integer()) {
        playerId = answer[keyPlayerId].get<std::int64_t>();
    } else {
        const std::string text = answer[keyPlayerId].get<std::string>();
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), playerId);
        if (error != std::errc{} || end != text.data() + text.size()) {
            LogError("HandleLoginResponse - the login answer's playerId is no number");
            HandleErrorResponse(R::InternalServerError, std::string());
            return;
        }
    }
    Log("Got playerId:" + std::to_string(playerId));
    LMPlayerPrefs::SetValue(PlayerInfoService::kPlayerIdKey, std::to_string(playerId));
    LMPlayerPrefs::Save();
    if (answer.contains(keyToken) && answer[keyToken].is_string()) {
        if (_gameDB) {
            _gameDB->SaveSyncInfo(keyToken, answer[keyToken].get<std::string>());
        }
        Log("Got a login token");
    } else {
        LogWarning("HandleLoginResponse - the login answer carries no token");
    }
    _syncState = SyncLoopState::GettingSync;
}

void ModelSyncService::HandleServerTimeResponse(RequestResult result, const std::string& response) {
    if (result != R::Ok) {
        HandleErrorResponse(result, response);
        return;
    }
    const Json answer = Json::parse(response, nullptr, false);
    if (answer.is_object() && answer.contains(keyServerTime) && answer[keyServerTime].is_string()) {
        SetServerTime(serverTime, answer[keyServerTime].get<std::string>());
    }
}

void ModelSyncService::HandleErrorResponse(RequestResult result, const std::string& response) {
    engine::Debug::Log("ModelSync.HandleErrorResponse (result=" + RequestResultName(result) +
                       ")\nresponse: " + SyncDataExchange::MaskedAnswer(response, 200));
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
        const std::optional<ServerErrorData> error = ServerErrorData::FromAnswer(response);
        if (!error) {
            engine::Debug::LogWarning("ModelSync.HandleErrorResponse - the answer has no readable error member");
            break;
        }
        const int code = error->code;
        const std::string& message = error->message;
        engine::Debug::Log("Handling server error message: ServerErrorData: message=" +
                           StringExtensions::SSubstring(message, 200) + " code=" + std::to_string(code));
        if (code == 17) {
            _flowDisconnectReason = FlowDisconnectReason::ClientUpdateStarted;
        } else if (code == 401) {
            _flowDisconnectReason = FlowDisconnectReason::ExpiredToken;
        } else if (code == 500 && message == "User not foundPlayer not found") {
            engine::Debug::Log("ModelSync.HandleErrorResponse() - PlayerId not found on server => staring new game");
            LMPlayerPrefs::SetValue(PlayerInfoService::kPlayerIdKey, std::string("0"));
            LMPlayerPrefs::Save();
            if (_gameDB) {
                _gameDB->SaveSyncInfo(keyLastStateUpdate, "");
            }
            _syncState = SyncLoopState::LoggingIn;
            if (modelSyncStartSignal) {
                modelSyncStartSignal->Dispatch();
            }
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

void ModelSyncService::SwitchUserAndRestartFlow(const std::string& newPlayerId) {
    _syncState = SyncLoopState::LoggingIn;
    if (_gameDB) {
        _gameDB->SaveSyncInfo(keyToken, "");
    }
    LMPlayerPrefs::SetValue("SwitchPlayerInProgress", 1);
    LMPlayerPrefs::SetValue(PlayerInfoService::kPlayerIdKey, newPlayerId);
    LMPlayerPrefs::Save();
    if (_gameDB) {
        _gameDB->SaveSyncInfo(keyLastStateUpdate, kStartOfTime);
        SyncDataExchange::SaveSharedStamp(*_gameDB, kStartOfTime);
    }
    _timedOut = false;
    if (modelSyncStartSignal) {
        modelSyncStartSignal->Dispatch();
    }
    Start(StartOnDemandMode(true));
}

void ModelSyncService::RestartFlow(bool sync) {
    _syncState = SyncLoopState::GettingSync;
    if (modelSyncStartSignal) {
        modelSyncStartSignal->Dispatch();
    }
    Start(StartOnDemandMode(sync));
}

void ModelSyncService::RestartToLogin() {
    _syncState = SyncLoopState::LoggingIn;
    if (modelSyncStartSignal) {
        modelSyncStartSignal->Dispatch();
    }
}

void ModelSyncService::RestartFlowAfterUserSwitch() {
    RestartToLogin();
}

void ModelSyncService::RestartFlowAfterBackground() {
    RestartToLogin();
}

void ModelSyncService::ResumeConnectionAfterHold() {
    RestartToLogin();
}

// --- the data exchange

bool ModelSyncService::CheckSyncTimeout() {
    if (_timedOut) {
        LogWarning("ModelSync - Stopping sync flow due to time out");
        return true;
    }
    return false;
}

engine::Routine ModelSyncService::TrySyncData() {
    if (!_gameDB) {
        LogError("TrySyncData - no database");
        co_return;
    }
    auto sent = std::make_shared<SyncUpdates>(_gameDB->GetOutdatedData());
    const std::string body = SyncDataExchange::BuildPushBody(*sent).dump();
    Log("TrySyncData updates:\n" + SyncDataExchange::DescribePush(*sent));
    const std::weak_ptr<int> alive = _lifetime;
    std::shared_ptr<IGameDB> db = _gameDB;
    // The routine's own reference keeps the handler alive as long as its request runs.
    const std::shared_ptr<ConnectionHandler> handler = _connectionHandler;
    engine::Routine request = handler->SendRequest(
        RequestType::SyncData,
        [this, alive, sent, db](RequestResult result, const std::string& text) {
            if (!alive.expired()) {
                HandleSyncStateResponse(*sent, result, text);
            } else {
                db->SetSyncStatus(*sent, SyncStatus::InProgress, SyncStatus::Outdated);
            }
        },
        body);
    co_yield std::move(request);
}

void ModelSyncService::HandleSyncStateResponse(const SyncUpdates& sent, RequestResult result,
                                               const std::string& response) {
    // A push that went nowhere gives its rows back to the next push.
    const auto giveBack = [&] {
        if (_gameDB) {
            _gameDB->SetSyncStatus(sent, SyncStatus::InProgress, SyncStatus::Outdated);
        }
    };
    if (CheckSyncTimeout()) {
        giveBack();
        return;
    }
    if (result != R::Ok) {
        giveBack();
        HandleErrorResponse(result, response);
        return;
    }
    const Json answer = Json::parse(response, nullptr, false);
    if (!answer.is_object()) {
        LogError("HandleSyncStateResponse - the answer is no JSON object: " +
                 SyncDataExchange::MaskedAnswer(response, 200));
        giveBack();
        return;
    }
    const auto text = [&](const char* key) -> std::optional<std::string> {
        if (!answer.contains(key) || answer[key].is_null()) {
            return std::nullopt;
        }
        return answer[key].is_string() ? answer[key].get<std::string>() : answer[key].dump();
    };
    if (auto value = text(keyLastStateUpdate)) {
        Log("Got lastStateUpdate:" + *value);
        _gameDB->SaveSyncInfo(keyLastStateUpdate, *value);
    }
    if (auto value = text(keyLastSharedStateUpdate)) {
        Log("Got lastSharedStateUpdate:" + *value);
        SyncDataExchange::SaveSharedStamp(*_gameDB, *value);
    }
    if (auto value = text(keyPlayerCreateDate)) {
        Log("Got createdDate:" + *value);
        _gameDB->SaveSyncInfo(keyPlayerCreateDate, *value);
    }
    if (auto value = text(keyMaxProgress)) {
        Log("Got MaxProgress:" + *value);
        _gameDB->SaveSyncInfo(keyMaxProgress, *value);
    }
    if (auto value = text(keyServerTime)) {
        SetServerTime(serverTime, *value);
    }
    std::vector<std::string> tables;
    if (answer.contains(keyListStateData) && answer[keyListStateData].is_object()) {
        HandleSharedStateResponse(answer[keyListStateData], tables);
    }
    if (!tables.empty() && syncSharedStateSignal) {
        syncSharedStateSignal->Dispatch(tables);
    }
    _gameDB->SetSyncStatus(sent, SyncStatus::InProgress, SyncStatus::Updated);
}

void ModelSyncService::UpdateSyncInfo(const Json& answer) {
    const auto text = [&](const char* key) -> std::optional<std::string> {
        if (!answer.contains(key) || answer[key].is_null()) {
            return std::nullopt;
        }
        return answer[key].is_string() ? answer[key].get<std::string>() : answer[key].dump();
    };
    if (auto value = text(keyLastStateUpdate)) {
        Log("Got lastStateUpdate:" + *value);
        _gameDB->SaveSyncInfo(keyLastStateUpdate, *value);
    }
    if (auto value = text(keyLastConfigUpdate)) {
        Log("Got lastConfigUpdate:" + *value);
        _gameDB->SaveSyncInfo(keyLastConfigUpdate, *value);
        SetServerTime(serverTime, *value);
    }
    if (auto value = text(keyLastSharedStateUpdate)) {
        Log("Got lastSharedStateUpdate:" + *value);
        SyncDataExchange::SaveSharedStamp(*_gameDB, *value);
    }
    if (auto value = text(keyPlayerCreateDate)) {
        Log("Got createdDate:" + *value);
        _gameDB->SaveSyncInfo(keyPlayerCreateDate, *value);
    }
    if (auto value = text(keyMaxProgress)) {
        std::int32_t received = 0;
        if (!ParseInt32(*value, received)) {
            LogError("ModelSync - the maxProgress of the answer is no whole number: " +
                     StringExtensions::SSubstring(*value, 50));
            return;
        }
        Log("ModelSync - got MaxProgress:" + std::to_string(received));
        if (GetMaxProgress() < received) {
            _gameDB->SaveSyncInfo(keyMaxProgress, std::to_string(received));
        } else {
            Log("ModelSync - got a lower remote maxProgress, ignoring it");
        }
    }
}

void ModelSyncService::HandleSharedStateResponse(const Json& tables, std::vector<std::string>& affected) {
    for (auto it = tables.begin(); it != tables.end(); ++it) {
        const std::string& table = it.key();
        Log("Got sharedItem updates for sharedItem: " + StringExtensions::SSubstring(table, 100));
        if (it.value().is_null()) {
            break;
        }
        if (!SyncDataExchange::IsServerTableName(table, "_state") || !it.value().is_array()) {
            LogError("Skipping shared-state rows of an unknown table: " + StringExtensions::SSubstring(table, 100));
            continue;
        }
        for (const Json& row : it.value()) {
            const std::string id = row.is_object() && row.contains("id")
                                       ? (row["id"].is_string() ? row["id"].get<std::string>() : row["id"].dump())
                                       : std::string();
            const std::string data = row.dump();
            Log("Saving sharedItem: table=" + table + " id=" + id +
                " data=" + SyncDataExchange::MaskedAnswer(data, 200));
            _gameDB->SaveSharedState(table, id, data);
            affected.push_back(table);
        }
    }
}

void ModelSyncService::HandleGetdataResponse(RequestResult result, const std::string& response) {
    if (_timedOut) {
        DropLateAnswer();
        return;
    }
    Log("HandleGetdataResponse (result=" + RequestResultName(result) +
        ")\nresponse=" + SyncDataExchange::MaskedAnswer(response, 200));
    if (result != R::Ok) {
        HandleErrorResponse(result, response);
        return;
    }
    const Json answer = Json::parse(response, nullptr, false);
    if (!answer.is_object() || !_gameDB) {
        LogError("HandleGetdataResponse - the answer is no JSON object");
        HandleErrorResponse(R::InternalServerError, std::string());
        return;
    }
    if (!_editorMode) {
        UpdateSyncInfo(answer);
    }
    std::vector<std::string> configs;
    std::vector<std::string> shared;
    std::vector<std::string> states;
    if (answer.contains(keyGameData) && answer[keyGameData].is_object()) {
        const std::vector<std::string> known = _gameDB->GetAllConfigTableNames();
        for (auto it = answer[keyGameData].begin(); it != answer[keyGameData].end(); ++it) {
            const std::string& table = it.key();
            Log("Got config updates for config: " + StringExtensions::SSubstring(table, 100));
            if (!SyncDataExchange::IsServerTableName(table, "_config") ||
                std::find(known.begin(), known.end(), table) == known.end() || !it.value().is_array()) {
                LogError("Skipping configuration rows of an unknown table: " + StringExtensions::SSubstring(table, 100));
                continue;
            }
            for (const Json& row : it.value()) {
                const std::string id = row.is_object() && row.contains("id")
                                           ? (row["id"].is_string() ? row["id"].get<std::string>() : row["id"].dump())
                                           : std::string();
                const std::optional<Json> stored = SyncDataExchange::PostReceive(row);
                if (!stored) {
                    continue;
                }
                const std::string data = stored->dump();
                Log("Saving config: table=" + table + " id=" + id + " data=" + StringExtensions::SSubstring(data, 200));
                _gameDB->SaveConfig(table, id, data);
                configs.push_back(table);
            }
        }
    }
    if (_editorMode) {
        return;
    }
    if (answer.contains(keySharedStateData) && answer[keySharedStateData].is_object()) {
        HandleSharedStateResponse(answer[keySharedStateData], shared);
    }
    if (answer.contains(keyListStateData) && answer[keyListStateData].is_object()) {
        HandleSharedStateResponse(answer[keyListStateData], shared);
    }
    if (answer.contains(keyPlayerData) && answer[keyPlayerData].is_object()) {
        for (auto it = answer[keyPlayerData].begin(); it != answer[keyPlayerData].end(); ++it) {
            const std::optional<Json> value = SyncDataExchange::PostReceive(it.value());
            if (!value) {
                continue;
            }
            const std::string text = value->is_string() ? value->get<std::string>() : value->dump();
            if (text == "{}") {
                continue;
            }
            _gameDB->SyncState(it.key(), text);
            states.push_back(it.key());
        }
    }
    if (!configs.empty() && syncConfigsSignal) {
        syncConfigsSignal->Dispatch(configs);
    }
    if (!shared.empty() && syncSharedStateSignal) {
        syncSharedStateSignal->Dispatch(shared);
    }
    if (!states.empty() && syncStatesSignal) {
        syncStatesSignal->Dispatch(states);
    }
    _loggedIn = true;
    _syncState = SyncLoopState::Connected;
    if (answer.contains(keyRunFullSync) && answer[keyRunFullSync].is_boolean() && answer[keyRunFullSync].get<bool>()) {
        Log("ModelSync - Running full sync");
        _gameDB->SetStateDataAsOutdated();
        Start(TrySyncData());
    }
    Log("Sending event OnModelSyncCompleted");
    _timedOut = false;
    if (modelSyncCompletedSignal) {
        modelSyncCompletedSignal->Dispatch();
    }
    _promise.Resolve();
}

} // namespace fw
