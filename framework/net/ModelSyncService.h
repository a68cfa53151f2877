#pragma once
// ModelSyncService keeps the local game database in step with the framework server: it logs the
// player in, fetches the player's data with the changed configuration and shared-state rows, and
// pushes the locally changed rows, in one of three modes the "connection" configuration chooses:
// a continuous loop (a push every 5 s, a poll once a second while a failure holds it), on demand
// (one login and fetch at start, a push for each SyncData call) or off. It owns the sync state
// machine; the other framework services hand their failed answers to HandleErrorResponse and
// restart the flow when the user changes. A flow on hold starts again at the next return to the
// foreground (GameResumedSignal) and when the network comes back (NetworkConnectionChangedSignal
// with true). The start chain waits on TryConnectToServer's promise.
// One cross-context instance, bound under ISyncService and ModelSyncService.
#include "framework/data/IGameDB.h"
#include "framework/data/SyncConfigsSignal.h"
#include "framework/data/SyncSharedStateSignal.h"
#include "framework/data/SyncStatesSignal.h"
#include "framework/kernel/injection/MainContext.h"
#include "framework/net/ConnectionDisconnectedSignal.h"
#include "framework/kernel/injection/KernelSignals.h"
#include "framework/net/ModelSyncSignals.h"
#include "framework/net/NetworkCheck.h"
#include "framework/net/RequestResult.h"
#include "framework/services/IServerTime.h"
#include "runtime/async/Promise.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/inject/Injectable.h"
#include "runtime/inject/OptionalInject.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fw {

class ConnectionHandler;

class ISyncService {
public:
    virtual ~ISyncService() = default;
    virtual async::Promise<> TryConnectToServer() = 0;
    // The highest level the server knows the player reached ("maxProgress" of the sync info).
    virtual std::int32_t GetMaxProgress() { return 0; }
    // Stores the highest level the player has reached, for the next requests to carry.
    virtual void ReportMaxProgress(std::int32_t maxProgress) { (void)maxProgress; }
    // Asks for one push of the changed local rows (on-demand mode only).
    virtual void SyncData() {}
    // Asks the server for its time; the answer sets the server clock.
    virtual void GetServerTime() {}
};

class ModelSyncService : public ISyncService {
    HF_INJECTABLE(ModelSyncService);

public:
    enum class SyncLoopState { LoggingIn = 0, GettingSync = 1, Connected = 2, DisconnectedOnHold = 3 };
    enum class SyncType { Continuous = 0, OnDemand = 1, Off = 2 };

    static constexpr const char* SYNC_TYPE_KEY = "syncType";
    static constexpr const char* SYNC_LOOP_KEY = "syncLoopLength";
    static constexpr const char* SYNC_ENABLED_KEY = "syncEnabled";

    // JSON member names of the sync protocol (also the sync_info keys where they are stored).
    static constexpr const char* keyPlayerId = "playerId";
    static constexpr const char* keyToken = "token";
    static constexpr const char* keyLastStateUpdate = "lastStateUpdate";
    static constexpr const char* keyLastConfigUpdate = "lastConfigUpdate";
    static constexpr const char* keyLastSharedStateUpdate = "lastSharedStateUpdate";
    // The name the requests read the shared-state stamp under; written together with the above.
    static constexpr const char* keyLastSharedUpdate = "lastSharedUpdate";
    static constexpr const char* keyPlayerCreateDate = "createdDate";
    static constexpr const char* keyMaxProgress = "maxProgress";
    static constexpr const char* keyServerTime = "serverTime";
    static constexpr const char* keyRunFullSync = "runFullSync";
    static constexpr const char* keyGameData = "gameData";
    static constexpr const char* keySharedStateData = "sharedData";
    static constexpr const char* keyListStateData = "listStateData";
    static constexpr const char* keyPlayerData = "playerData";
    static constexpr const char* keyError = "error";

    // The update stamp a user switch starts from: the server sends everything newer.
    static constexpr const char* kStartOfTime = "2015-01-01T12:00:00Z";

    // The push period and the poll period on hold, seconds.
    static constexpr float kPushInterval = 5.0f;
    static constexpr float kHoldPollInterval = 1.0f;

    HF_INJECT(std::shared_ptr<ModelSyncStartSignal>, modelSyncStartSignal);
    HF_INJECT(std::shared_ptr<ModelSyncCompletedSignal>, modelSyncCompletedSignal);
    HF_INJECT(std::shared_ptr<ConnectionDisconnectedSignal>, connectionDisconnectedSignal);
    HF_INJECT(std::shared_ptr<SyncStatesSignal>, syncStatesSignal);
    HF_INJECT(std::shared_ptr<SyncConfigsSignal>, syncConfigsSignal);
    HF_INJECT(std::shared_ptr<SyncSharedStateSignal>, syncSharedStateSignal);
    HF_INJECT(std::shared_ptr<IGameDB>, _gameDB);
    HF_INJECT(std::shared_ptr<IRoutineRunner>, routineRunner);
    // The clock the answers set; only the server-corrected one (ServerTime) takes server times.
    HF_INJECT(std::shared_ptr<IServerTime>, serverTime);
    // Where bound, they restart a flow on hold: the return to the foreground and the network back.
    HF_INJECT_OPTIONAL(std::shared_ptr<GameResumedSignal>, gameResumedSignal);
    HF_INJECT_OPTIONAL(std::shared_ptr<NetworkConnectionChangedSignal>, networkConnectionChangedSignal);
    // Only ShowErrorDialog uses it.
    HF_INJECT_OPTIONAL(std::shared_ptr<IGeneralDialogService>, _generalDialog);

    ModelSyncService();
    ~ModelSyncService() override;

    // Creates the connection handler over the database; runs once after injection.
    void Init();
    HF_POST_CONSTRUCT(Init);
    // In editor mode a player-data answer writes configuration rows only.
    void Init(bool editorMode) { _editorMode = editorMode; }

    SyncType syncType = SyncType::OnDemand;
    float syncLoopLength = 5.0f;
    bool initialized = false;

    // Reads the "connection" configuration and starts the mode it names; the promise resolves
    // after the first applied player data or the start-up wait's time-out (at once for "Off").
    async::Promise<> TryConnectToServer() override;

    std::int32_t GetMaxProgress() override;
    void ReportMaxProgress(std::int32_t maxProgress) override;
    void SyncData() override;
    void GetServerTime() override;

    // Frame-stepped waits: up to syncLoopLength seconds for the state (then the time-out), and
    // up to `secs` while the state holds.
    engine::Routine WaitForState(SyncLoopState state);
    engine::Routine WaitWhileInState(float secs, SyncLoopState state);
    // One login-and-fetch pass, then one push when `sync` is set.
    engine::Routine StartOnDemandMode(bool sync);

    void SwitchUserAndRestartFlow(const std::string& newPlayerId);
    void RestartFlow(bool sync);
    void RestartFlowAfterUserSwitch();
    void RestartFlowAfterBackground();
    void ResumeConnectionAfterHold();

    // The game's general dialog with that title and message, no close button, shown over other
    // dialogs and kept on a tap outside; a non-empty caption adds one button that runs
    // ResumeConnectionAfterHold. Logs an error when no dialog service is bound.
    void ShowErrorDialog(const std::string& title, const std::string& message, const std::string& buttonCaption);

    // Logs the failed answer, maps its result (and, inside an answer with an error member, the
    // error's code) to the disconnect reason and the sync state, then sends
    // ConnectionDisconnectedSignal with the reason. A reply that is not JSON is only logged.
    void HandleErrorResponse(RequestResult result, const std::string& response);

    // Development tool of the configuration upload view, only in a scene named "…Upload…" of a
    // development build: posts one configuration record (its JSON text, in blob form when
    // `isBlob`) under the server's name of its table. The template takes the record itself.
    engine::Routine UploadConfig(std::string tableName, std::string id, std::string recordJson, bool isBlob);
    template <class Record> engine::Routine UploadConfig(const Record& record) {
        return UploadConfig(record.GetTableName(), record.GetId(), json::ToJson(record), record.IsBlob());
    }
    // Asks whether this client must update; only the result is used.
    engine::Routine TryGetVersion();

    bool IsTimeOut() const { return _timedOut; }
    SyncLoopState syncState() const { return _syncState; }
    FlowDisconnectReason flowDisconnectReason() const { return _flowDisconnectReason; }
    bool loggedIn() const { return _loggedIn; }

    static std::string SyncLoopStateName(SyncLoopState state);
    static std::string SyncTypeName(SyncType type);

    // Answer handlers of the player data and of a push; `sent` are the rows the push carried.
    void HandleGetdataResponse(RequestResult result, const std::string& response);
    void HandleSyncStateResponse(const SyncUpdates& sent, RequestResult result, const std::string& response);
    // True (after a warning) while the start-up time-out holds.
    bool CheckSyncTimeout();

private:
    engine::Routine AsyncLoop();
    engine::Routine TryLogin();
    engine::Routine TryGetPlayerData();
    engine::Routine TrySyncData();
    engine::Routine TryGetServerTime();
    // Sends a request without data on the loop's handler; the answer reaches the member while the
    // service lives.
    engine::Routine SendOwnRequest(RequestType type,
                                   void (ModelSyncService::*onAnswer)(RequestResult, const std::string&));
    void Start(engine::Routine routine);
    void OnGameResumed(float pausedFor);
    void OnNetworkConnectionChanged(bool connected);
    // The flow stopped for the client update: neither a resume nor the network coming back restarts it.
    bool IsHeldForClientUpdate() const;

    void HandleLoginResponse(RequestResult result, const std::string& response);
    void HandleServerTimeResponse(RequestResult result, const std::string& response);
    void HandleGetVersionResponse(RequestResult result, const std::string& response);
    void HandleUploadConfigRepsonse(RequestResult result, const std::string& response);
    // Stores the stamps and the max progress of a player-data answer.
    void UpdateSyncInfo(const nlohmann::ordered_json& answer);
    // Writes the shared-state rows of an object of rows by table; names the tables written.
    void HandleSharedStateResponse(const nlohmann::ordered_json& tables, std::vector<std::string>& affected);
    // Waits a poll period when an answer was dropped as late since the last request.
    engine::Routine PauseAfterLateAnswer();
    void RestartToLogin();
    // A late answer after the start-up time-out: dropped, and the flag is cleared so the flow
    // goes on with the next request.
    void DropLateAnswer();

    async::Promise<> _promise;
    std::shared_ptr<ConnectionHandler> _connectionHandler;
    SyncLoopState _syncState = SyncLoopState::LoggingIn;
    FlowDisconnectReason _flowDisconnectReason = FlowDisconnectReason::Undefined;
    bool _dataSyncEnabled = true;
    bool _keepRunning = true;
    bool _loggedIn = false;
    bool _timedOut = false;
    bool _editorMode = false;
    bool _lateAnswerDropped = false;
    // The player id a login of this session made (one sent with no player), or empty.
    std::string _playerMadeByLogin;
    inject::ListenerId _resumedListener = 0;
    inject::ListenerId _networkListener = 0;
    // Routines and answer callbacks check it before touching the service.
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};

} // namespace fw
