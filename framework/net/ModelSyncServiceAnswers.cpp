// The answers of the flow's own requests (login, server time, the config upload), the error
// answers and the restarts of the flow they lead to.
#include "framework/net/ModelSyncService.h"

#include "framework/core/extensions/StringExtensions.h"
#include "framework/core/logging/CoreLogger.h"
#include "framework/data/DataElement.h"
#include "framework/data/LMPlayerPrefs.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "framework/kernel/boot/GameApplication.h"
#include "framework/net/ConnectionHandler.h"
#include "framework/net/ModelSyncServiceInternal.h"
#include "framework/net/PlayerInfoService.h"
#include "framework/net/ServerAnswer.h"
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

using model_sync_detail::Log;
using model_sync_detail::LogError;
using model_sync_detail::LogWarning;
using model_sync_detail::SetServerTime;

using Json = nlohmann::ordered_json;
using R = RequestResult;

} // namespace

// The arguments are taken by value because the coroutine can outlive the caller's strings. Each
// check that fails logs and ends the routine before a request is built, so nothing reaches the
// server unless the scene, the JSON text and the table name have passed.
engine::Routine ModelSyncService::UploadConfig(std::string tableName, std::string id, std::string recordJson,
                                               bool isBlob) {
    // The search is case-sensitive and matches anywhere in the name: "ConfigUpload" passes,
    // "upload" does not. A development build is needed as well.
    const bool uploadScene = engine::SceneManager::GetActiveScene().name().find("Upload") != std::string::npos;
    if (!uploadScene || !BuildSettings::IsDevelopmentBuild()) {
        engine::Debug::LogError("Uploading is only allowed from upload scene & in vexa editor");
        co_return;
    }
    Json value = ReadServerTree(recordJson);
    // A text that does not parse comes back as a discarded value, not as an exception, so it has
    // to be tested here before PreSend works on it.
    if (value.is_discarded()) {
        LogError("UploadConfig - the record is no JSON text");
        co_return;
    }
    std::string serverTable;
    try {
        serverTable = SyncDataExchange::AdjustTableToServerTableName(tableName);
    } catch (const std::exception& e) {
        // A table name that cannot be mapped is reported by an exception. It is caught here so
        // that it ends this upload and does not leave the coroutine.
        LogError(e.what());
        co_return;
    }
    Json row = SyncDataExchange::PreSend(value, isBlob);
    // PreSend may return something other than an object, such as plain text. Wrapping it, "abc"
    // becoming {"data":"abc"}, gives the id below an object to go into; indexing a JSON string by
    // key would throw.
    if (!row.is_object()) {
        row = Json{{"data", std::move(row)}};
    }
    // Set after PreSend and the wrapping, so the id passed in replaces an "id" the record may
    // carry itself.
    row["id"] = id;
    // The request body is a list of rows even for one record, for example
    // [{"data":"abc","id":"7"}].
    const std::string body = Json::array({row}).dump();
    // The callback captures a raw this, which is only valid while the service lives. The token
    // expires with the service, and the callback then leaves the answer alone.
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

// A successful upload is only logged. A failed one goes through HandleErrorResponse like the
// flow's own requests, so it also changes the sync state and sends the disconnect signal.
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
    // Remembered apart from _timedOut, which is already cleared at this point, so that
    // PauseAfterLateAnswer can still tell that an answer was dropped.
    _lateAnswerDropped = true;
}

// Turns a login answer into the stored player id and token and moves the flow on to GettingSync.
// An answer that fails a check goes to HandleErrorResponse and returns before anything is stored,
// so the previous id and token stay as they were.
void ModelSyncService::HandleLoginResponse(RequestResult result, const std::string& response) {
    if (_timedOut) {
        // The start-up wait is over, but the login is kept: a new install's login has made its
        // player on the server, and signing in again would make a second one and leave the first
        // behind. Only the start-up's part of the flow ended; the loop goes on from this answer.
        LogWarning("ModelSync - the login answered after the start-up wait; its player is kept");
        _timedOut = false;
    }
    Log("HandleLoginResponse (result=" + RequestResultName(result) +
        ")\nresponse=" + SyncDataExchange::MaskedAnswer(response, 300));
    if (result != R::Ok) {
        HandleErrorResponse(result, response);
        return;
    }
    const Json answer = ReadServerTree(response);
    if (!answer.is_object() || !answer.contains(keyPlayerId) ||
        !(answer[keyPlayerId].is_number_integer() || answer[keyPlayerId].is_string())) {
        LogError("HandleLoginResponse - the login answer has no readable playerId");
        // An Ok answer without a usable id is handled as a server fault: the flow goes on hold
        // with ServerInternalError. That case does not read the text, so an empty one is enough.
        HandleErrorResponse(R::InternalServerError, std::string());
        return;
    }
    std::int64_t playerId = 0;
    if (answer[keyPlayerId].is_number_integer()) {
        playerId = answer[keyPlayerId].get<std::int64_t>();
    } else {
        const std::string text = answer[keyPlayerId].get<std::string>();
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), playerId);
        // The whole text has to be a number that fits 64 bits. "42" gives 42; "42a" stops at the
        // "a", before the end, and is refused; an empty or too large text sets the error.
        if (error != std::errc{} || end != text.data() + text.size()) {
            LogError("HandleLoginResponse - the login answer's playerId is no number");
            HandleErrorResponse(R::InternalServerError, std::string());
            return;
        }
    }
    Log("Got playerId:" + engine::SystemInfo::MaskSecret(std::to_string(playerId)));
    // Has to be read before the new id is stored below. "0", also the default when nothing is
    // stored, means the login was sent without a player, so the id in the answer belongs to a
    // player it has just made.
    const bool made = LMPlayerPrefs::GetValue(PlayerInfoService::kPlayerIdKey, std::string("0")) == "0";
    // Emptied when the login was for a known player. HandleErrorResponse compares it with the
    // stored id, so after a switch to a different user it no longer matches and the
    // player-not-found answer is handled the ordinary way.
    _playerMadeByLogin = made ? std::to_string(playerId) : std::string();
    LMPlayerPrefs::SetValue(PlayerInfoService::kPlayerIdKey, std::to_string(playerId));
    LMPlayerPrefs::Save();
    // A missing token is no failure here: the token stored earlier stays and the flow still moves
    // on to the fetch.
    if (answer.contains(keyToken) && answer[keyToken].is_string()) {
        if (_gameDB) {
            _gameDB->SaveSyncInfo(keyToken, answer[keyToken].get<std::string>());
        }
        Log("Got a login token");
    } else {
        LogWarning("HandleLoginResponse - the login answer carries no token");
    }
    // Set last, so the id and the token are already stored when the next step of the flow sees the
    // new state.
    _syncState = SyncLoopState::GettingSync;
}

// An answer without a textual serverTime leaves the clock untouched. A failed request counts as a
// failure of the whole flow, since HandleErrorResponse changes the sync state.
void ModelSyncService::HandleServerTimeResponse(RequestResult result, const std::string& response) {
    if (result != R::Ok) {
        HandleErrorResponse(result, response);
        return;
    }
    const Json answer = ReadServerTree(response);
    if (answer.is_object() && answer.contains(keyServerTime) && answer[keyServerTime].is_string()) {
        SetServerTime(serverTime, answer[keyServerTime].get<std::string>());
    }
}

// The state and the reason are both set before the signal goes out, so a listener that asks the
// service finds the new values.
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
        // Hold is the starting point for an answer with an error inside; of the codes below, only
        // the unknown-player case replaces it with LoggingIn.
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
        // The order of the branches matters: the last two test the same code and message, and the
        // one for a player made by this session's login must come first, or it would never be
        // reached. The message is compared as a whole, so any other text with code 500 stays on
        // hold.
        if (code == 17) {
            _flowDisconnectReason = FlowDisconnectReason::ClientUpdateStarted;
        } else if (code == 401) {
            _flowDisconnectReason = FlowDisconnectReason::ExpiredToken;
        } else if (code == 500 && message == "User not foundPlayer not found" && !_playerMadeByLogin.empty() &&
                   LMPlayerPrefs::GetValue(PlayerInfoService::kPlayerIdKey, std::string()) == _playerMadeByLogin) {
            // The server does not know the player its own login has just made: signing in again would
            // make another, and another, as fast as it answers. The flow holds like on any server
            // fault, until the game comes back to the foreground or the network comes back.
            LogError("ModelSync.HandleErrorResponse() - the server does not know the player its login has just "
                     "made; the flow holds");
            _flowDisconnectReason = FlowDisconnectReason::ServerInternalError;
        } else if (code == 500 && message == "User not foundPlayer not found") {
            engine::Debug::Log("ModelSync.HandleErrorResponse() - PlayerId not found on server => staring new game");
            // Back to "0", the value HandleLoginResponse takes for no player. The next login's id
            // is then kept in _playerMadeByLogin, and if the server does not know that player
            // either, the branch above holds the flow, so this restart cannot repeat endlessly.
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
    // The remaining results hold the flow but set no reason, so the signal below carries the one
    // set last.
    default:
        _syncState = SyncLoopState::DisconnectedOnHold;
        break;
    }
    if (connectionDisconnectedSignal) {
        connectionDisconnectedSignal->Dispatch(_flowDisconnectReason);
    }
}

// Stores the new player's id and resets the token and both update stamps before the pass is
// started, because the login and the fetch are to run for the new player and not with the old
// one's values.
void ModelSyncService::SwitchUserAndRestartFlow(const std::string& newPlayerId) {
    _syncState = SyncLoopState::LoggingIn;
    if (_gameDB) {
        _gameDB->SaveSyncInfo(keyToken, "");
    }
    LMPlayerPrefs::SetValue("SwitchPlayerInProgress", 1);
    LMPlayerPrefs::SetValue(PlayerInfoService::kPlayerIdKey, newPlayerId);
    LMPlayerPrefs::Save();
    if (_gameDB) {
        // Both stamps go back to the start of time, so the server sends the new player's rows even
        // where they are older than the last sync of the previous player.
        _gameDB->SaveSyncInfo(keyLastStateUpdate, kStartOfTime);
        SyncDataExchange::SaveSharedStamp(*_gameDB, kStartOfTime);
    }
    // A time-out left from the start-up wait would make the answers of the new pass count as late.
    _timedOut = false;
    if (modelSyncStartSignal) {
        modelSyncStartSignal->Dispatch();
    }
    Start(StartOnDemandMode(true));
}

// Begins at GettingSync, so the pass relies on the stored id and token and does not ask for a new
// login. With sync set, a push follows the fetch.
void ModelSyncService::RestartFlow(bool sync) {
    _syncState = SyncLoopState::GettingSync;
    if (modelSyncStartSignal) {
        modelSyncStartSignal->Dispatch();
    }
    Start(StartOnDemandMode(sync));
}

// Changes the state and tells the listeners, but starts no routine, unlike RestartFlow and
// SwitchUserAndRestartFlow. The stored player id stays, so the login is for the same player.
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

} // namespace fw
