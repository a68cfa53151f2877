// The data exchange: sending the changed records, reading the sync and shared-state answers and
// the player's whole data.
#include "framework/net/ModelSyncService.h"

#include "framework/core/extensions/StringExtensions.h"
#include "framework/core/logging/CoreLogger.h"
#include "framework/data/DataElement.h"
#include "framework/data/SyncUpdates.h"
#include "framework/net/ConnectionHandler.h"
#include "framework/net/ModelSyncServiceInternal.h"
#include "framework/net/ServerAnswer.h"
#include "framework/net/ServerTime.h"
#include "framework/net/SyncDataExchange.h"
#include "framework/services/GeneralDialogData.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/scenes/SceneManager.h"
#include "runtime/json/JsonMapper.h"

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
using model_sync_detail::SetServerTime;

using Json = nlohmann::ordered_json;
using R = RequestResult;

} // namespace

// Only reads the flag. DropLateAnswer clears it, so a push answer refused here does not end the
// time-out, while a late player-data answer does.
bool ModelSyncService::CheckSyncTimeout() {
    if (_timedOut) {
        LogWarning("ModelSync - Stopping sync flow due to time out");
        return true;
    }
    return false;
}

// Collects the outdated rows, sends them in one request and leaves the rest to
// HandleSyncStateResponse. The rows are in progress until the answer marks them Updated or gives
// them back as Outdated.
engine::Routine ModelSyncService::TrySyncData() {
    if (!_gameDB) {
        LogError("TrySyncData - no database");
        co_return;
    }
    // Shared with the callback, so that the answer settles exactly the rows this push carried and
    // not rows that changed while it was under way.
    auto sent = std::make_shared<SyncUpdates>(_gameDB->GetOutdatedData());
    const std::string body = json::Dump(SyncDataExchange::BuildPushBody(*sent));
    Log("TrySyncData updates:\n" + SyncDataExchange::DescribePush(*sent));
    const std::weak_ptr<int> alive = _lifetime;
    // The callback may run after the service is gone, when _gameDB can no longer be reached. Its
    // own reference lets it still give the rows back.
    std::shared_ptr<IGameDB> db = _gameDB;
    // The routine's own reference keeps the handler alive as long as its request runs.
    const std::shared_ptr<ConnectionHandler> handler = _connectionHandler;
    engine::Routine request = handler->SendRequest(
        RequestType::SyncData,
        [this, alive, sent, db](RequestResult result, const std::string& text) {
            if (!alive.expired()) {
                HandleSyncStateResponse(*sent, result, text);
            } else {
                // Without this the rows of an unanswered push would stay in progress and be left
                // out of later pushes.
                db->SetSyncStatus(*sent, SyncStatus::InProgress, SyncStatus::Outdated);
            }
        },
        body);
    co_yield std::move(request);
}

// Settles one push: the rows go back to Outdated on each early return and become Updated only at
// the end, after the stamps and shared-state rows of the answer are stored.
void ModelSyncService::HandleSyncStateResponse(const SyncUpdates& sent, RequestResult result,
                                               const std::string& response) {
    // A push that went nowhere gives its rows back to the next push.
    const auto giveBack = [&] {
        if (_gameDB) {
            _gameDB->SetSyncStatus(sent, SyncStatus::InProgress, SyncStatus::Outdated);
        }
    };
    // The answer is dropped unread, even an Ok one, so the server may receive the same rows again
    // with a later push.
    if (CheckSyncTimeout()) {
        giveBack();
        return;
    }
    if (result != R::Ok) {
        // Done before the error handling, which sends signals and may restart the login; the rows
        // are then already waiting for the next push.
        giveBack();
        HandleErrorResponse(result, response);
        return;
    }
    const Json answer = ReadServerTree(response);
    if (!answer.is_object()) {
        LogError("HandleSyncStateResponse - the answer is no JSON object: " +
                 SyncDataExchange::MaskedAnswer(response, 200));
        giveBack();
        return;
    }
    // Gives a member as plain text: the string "abc" stays abc without the quotes dump would add,
    // and the number 12 becomes "12". A missing or null member gives nothing, so the stored value
    // is kept. The contains test must come first, because reading a missing key of a const JSON
    // object is undefined.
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
    // Saved through SaveSharedStamp and not SaveSyncInfo, because this stamp is kept under two
    // names that have to stay equal.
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
    // One signal for the whole answer, sent after its rows are written, so listeners read the new
    // data.
    if (!tables.empty() && syncSharedStateSignal) {
        syncSharedStateSignal->Dispatch(tables);
    }
    _gameDB->SetSyncStatus(sent, SyncStatus::InProgress, SyncStatus::Updated);
}

// Needs an object and a database; HandleGetdataResponse checks both before the call. Members that
// are missing or null leave their stored values alone.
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
        // The configuration stamp also sets the clock, as this handler reads no serverTime member.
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
    // Kept as the last member, because an unreadable number returns from the method and would skip
    // whatever followed.
    if (auto value = text(keyMaxProgress)) {
        std::int32_t received = 0;
        if (!ParseInt32(*value, received)) {
            LogError("ModelSync - the maxProgress of the answer is no whole number: " +
                     StringExtensions::SSubstring(*value, 50));
            return;
        }
        Log("ModelSync - got MaxProgress:" + std::to_string(received));
        // The stored level only goes up here. With 12 stored, 15 replaces it, while 9 and 12 are
        // ignored, so progress made locally is not lost to an older answer.
        if (GetMaxProgress() < received) {
            _gameDB->SaveSyncInfo(keyMaxProgress, std::to_string(received));
        } else {
            Log("ModelSync - got a lower remote maxProgress, ignoring it");
        }
    }
}

// Adds to the caller's list without clearing it, so one list can collect the tables of several
// calls. It sends no signal; the caller does that when its writes are finished.
void ModelSyncService::HandleSharedStateResponse(const Json& tables, std::vector<std::string>& affected) {
    for (auto it = tables.begin(); it != tables.end(); ++it) {
        const std::string& table = it.key();
        Log("Got sharedItem updates for sharedItem: " + StringExtensions::SSubstring(table, 100));
        if (it.value().is_null()) {
            break;
        }
        // The key comes from the answer and is used as a table name below, so it has to pass as a
        // "_state" name first. A bad entry is skipped and the next tables are still read.
        if (!SyncDataExchange::IsServerTableName(table, "_state") || !it.value().is_array()) {
            LogError("Skipping shared-state rows of an unknown table: " + StringExtensions::SSubstring(table, 100));
            continue;
        }
        for (const Json& row : it.value()) {
            // Ids may arrive as text or as numbers; "a7" is used as it stands and 7 becomes "7".
            const std::string id = row.is_object() && row.contains("id")
                                       ? (row["id"].is_string() ? row["id"].get<std::string>() : row["id"].dump())
                                       : std::string();
            const std::string data = json::Dump(row);
            Log("Saving sharedItem: table=" + table + " id=" + engine::SystemInfo::MaskSecret(id) +
                " data=" + SyncDataExchange::MaskedAnswer(data, 200));
            _gameDB->SaveSharedState(table, id, data);
            // Added once per row, so a table with three rows is named three times in the signal.
            affected.push_back(table);
        }
    }
}

// Applies a player-data answer: the stamps first, then configuration, shared state and player
// states, then one signal for each kind that changed. The flow becomes Connected only after that,
// and the completed signal and the promise come last, so whoever waits on them finds the data in
// place.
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
    const Json answer = ReadServerTree(response);
    // An unreadable answer, or no database to write to, is treated as a server fault and puts the
    // flow on hold, so the steps below can use both without further tests.
    if (!answer.is_object() || !_gameDB) {
        LogError("HandleGetdataResponse - the answer is no JSON object");
        HandleErrorResponse(R::InternalServerError, std::string());
        return;
    }
    // In editor mode the stored stamps, the max progress and the clock stay as they are.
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
            // Stricter than the shared-state check: the name must have the "_config" form and also
            // be among the tables this database knows, so an answer cannot name a table of its
            // own.
            if (!SyncDataExchange::IsServerTableName(table, "_config") ||
                std::find(known.begin(), known.end(), table) == known.end() || !it.value().is_array()) {
                LogError("Skipping configuration rows of an unknown table: " + StringExtensions::SSubstring(table, 100));
                continue;
            }
            for (const Json& row : it.value()) {
                const std::string id = row.is_object() && row.contains("id")
                                           ? (row["id"].is_string() ? row["id"].get<std::string>() : row["id"].dump())
                                           : std::string();
                // PostReceive turns a row into the form that is stored. When it gives nothing, the
                // row is left out and its table is not reported for it.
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
    // Editor mode ends here, with the configuration rows written but no signal sent, the sync
    // state unchanged and the promise not resolved.
    if (_editorMode) {
        return;
    }
    // Shared rows can come under two members of the same form. Both go into one list, so a single
    // signal covers them.
    if (answer.contains(keySharedStateData) && answer[keySharedStateData].is_object()) {
        HandleSharedStateResponse(answer[keySharedStateData], shared);
    }
    if (answer.contains(keyListStateData) && answer[keyListStateData].is_object()) {
        HandleSharedStateResponse(answer[keyListStateData], shared);
    }
    // Here the value under a key is one player state, not a list of rows, and the key itself is
    // passed on as its name.
    if (answer.contains(keyPlayerData) && answer[keyPlayerData].is_object()) {
        for (auto it = answer[keyPlayerData].begin(); it != answer[keyPlayerData].end(); ++it) {
            const std::optional<Json> value = SyncDataExchange::PostReceive(it.value());
            if (!value) {
                continue;
            }
            // A state that is already text is taken as it is; dump would wrap it in quotes and
            // escape it a second time.
            const std::string text = value->is_string() ? value->get<std::string>() : value->dump();
            // An empty state, sent as an object or as the text "{}", is neither stored nor
            // reported as changed.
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
    // The type is tested before the value is read, because get<bool> throws on anything but a
    // boolean. The number 1 or the text "true" therefore starts no full sync.
    if (answer.contains(keyRunFullSync) && answer[keyRunFullSync].is_boolean() && answer[keyRunFullSync].get<bool>()) {
        Log("ModelSync - Running full sync");
        // Has to come before the push starts, since TrySyncData sends the rows that are outdated
        // when it collects them. This way all state data goes to the server, not just the recent
        // changes.
        _gameDB->SetStateDataAsOutdated();
        Start(TrySyncData());
    }
    Log("Sending event OnModelSyncCompleted");
    _timedOut = false;
    if (modelSyncCompletedSignal) {
        modelSyncCompletedSignal->Dispatch();
    }
    // Releases the start chain waiting on TryConnectToServer, after the listeners of the completed
    // signal have been called.
    _promise.Resolve();
}

} // namespace fw
