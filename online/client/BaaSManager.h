#pragma once
// BaaSManager: the one entry point through which the game reaches the game server: sign-in,
// authentication, the account, the realtime socket, storage objects, remote procedures and
// leaderboards. Nearly every operation forwards to the sign controller or to one of the server's
// working objects; a callback form (endAction) and a task form (...Async) of each answer the same
// result record and never raise. It owns the client's Logger and preference store, which every
// class of the client reaches through it. A plain-object singleton of the engine's world.
//
// Nothing talks to the network until Setup. A server operation called before a Setup that found
// its server entry answers a faulted record "client is NOT initialized" (NotSetUpFault) instead of
// reaching an absent object.

#include "online/client/BaaSUtil.h"
#include "online/client/IPrefs.h"
#include "online/client/IServerAuthInfo.h"
#include "online/client/IServerConnector.h"
#include "online/client/IServerGameplay.h"
#include "online/client/ISignAuthInfo.h"
#include "online/client/Logger.h"
#include "online/client/ServerStorageAccess.h"
#include "runtime/async/Task.h"
#include "studio/core/singleton/GeneralSingleton.h"

#include <functional>
#include <memory>
#include <string>

namespace online {

class DefaultPrefs;
class NakamaServer;
class SignController;

class BaaSManager : public studio::GeneralDefaultSingleton<BaaSManager> {
public:
    BaaSManager();
    ~BaaSManager();
    BaaSManager(const BaaSManager&) = delete;
    BaaSManager& operator=(const BaaSManager&) = delete;

    // --- logging and prefs
    online::Logger& Logger() const { return *logger_; }
    // The logger for holders that may outlive the facade (the library's logger adapter).
    const std::shared_ptr<online::Logger>& LoggerPtr() const { return logger_; }
    // The host's store when set, else the default one.
    IPrefs& Prefs() const;
    // Null returns to the default store.
    void set_Prefs(std::shared_ptr<IPrefs> prefs);
    void SavePrefs();

    // --- server setup
    // Sets the server up from the entry named serverName, with the buffer mode of BufferSettings.
    void Setup(const std::string& serverName,
               ServerStorageAccess storageAccess = ServerStorageAccess::ReadWrite);
    std::shared_ptr<IServerAuthInfo> PreferredAuthInfo();
    void set_PreferredAuthInfo(std::shared_ptr<IServerAuthInfo> authInfo);
    NakamaServer& Server() const { return *server_; }
    online::SignController& SignController() const { return *signController_; }

    // A faulted record "client is NOT initialized" for an operation called before Setup made the
    // working objects, after an error line "BaaSManager-><operation>: client is NOT initialized".
    // Record is the concrete record (NakamaAuthInfo) or an interface naming its FaultRecord.
    template <class Record> std::shared_ptr<Record> NotSetUpFault(const std::string& operation) const {
        logger_->LogError("BaaSManager->" + operation + ": client is NOT initialized");
        using Concrete = typename detail::FaultRecordOf<Record>::type;
        auto record = std::make_shared<Concrete>();
        record->set_Status(ResultStatus::Faulted);
        record->set_Message("client is NOT initialized");
        return record;
    }

    // --- authentication
    void Authenticate(std::shared_ptr<ISignAuthInfo> signInfo,
                      std::function<void(std::shared_ptr<IServerAuthInfo>)> endAction = {},
                      bool create = true);
    async::Task<std::shared_ptr<IServerAuthInfo>> AuthenticateAsync(std::shared_ptr<ISignAuthInfo> signInfo,
                                                                    bool create = true);
    std::shared_ptr<IServerAuthInfo> MakeAuthFault(const std::string& error);

    // --- gameplay: remote procedures and leaderboards (NakamaGameplay)
    void Rpc(const std::string& rpcId, const std::optional<std::string>& payload,
             IServerGameplay::RpcAction endAction = {}, std::shared_ptr<IServerAuthInfo> authInfo = nullptr);
    async::Task<std::shared_ptr<IServerRpcInfo>> RpcAsync(const std::string& rpcId,
                                                          const std::optional<std::string>& payload,
                                                          std::shared_ptr<IServerAuthInfo> authInfo = nullptr);
    void WriteLeaderboardRecord(const std::string& leaderboardId, std::int64_t score,
                                const std::optional<std::string>& metadata = std::nullopt,
                                IServerGameplay::RecordAction endAction = {},
                                std::shared_ptr<IServerAuthInfo> authInfo = nullptr);
    async::Task<std::shared_ptr<IServerLeaderboardRecordInfo>>
    WriteLeaderboardRecordAsync(const std::string& leaderboardId, std::int64_t score,
                                const std::optional<std::string>& metadata = std::nullopt,
                                std::shared_ptr<IServerAuthInfo> authInfo = nullptr);
    void ListLeaderboardRecords(const std::string& leaderboardId, IServerGameplay::RecordListAction endAction = {},
                                const IServerGameplay::OwnerIds& ownerIds = std::nullopt, int limit = 1,
                                const std::optional<std::string>& cursor = std::nullopt,
                                std::shared_ptr<IServerAuthInfo> authInfo = nullptr);
    async::Task<std::shared_ptr<IServerLeaderboardRecordListInfo>>
    ListLeaderboardRecordsAsync(const std::string& leaderboardId, const IServerGameplay::OwnerIds& ownerIds = std::nullopt,
                                int limit = 1, const std::optional<std::string>& cursor = std::nullopt,
                                std::shared_ptr<IServerAuthInfo> authInfo = nullptr);
    void ListLeaderboardRecordsAroundOwner(const std::string& leaderboardId, const std::string& ownerId,
                                           IServerGameplay::RecordListAction endAction = {}, int limit = 1,
                                           std::shared_ptr<IServerAuthInfo> authInfo = nullptr);
    async::Task<std::shared_ptr<IServerLeaderboardRecordListInfo>>
    ListLeaderboardRecordsAroundOwnerAsync(const std::string& leaderboardId, const std::string& ownerId, int limit = 1,
                                           std::shared_ptr<IServerAuthInfo> authInfo = nullptr);
    void DeleteLeaderboardRecord(const std::string& leaderboardId, IServerGameplay::RecordDeleteAction endAction,
                                 std::shared_ptr<IServerAuthInfo> authInfo = nullptr);
    async::Task<std::shared_ptr<IServerLeaderboardRecordDeleteInfo>>
    DeleteLeaderboardRecordAsync(const std::string& leaderboardId, std::shared_ptr<IServerAuthInfo> authInfo = nullptr);

    // --- socket: connection, status presence and chat rooms (NakamaConnector). Before Setup the
    // calls answer "client is NOT initialized" and subscriptions are refused (id 0).
    IServerConnector::HandlerId SubscribeConnectionClosed(IServerConnector::ClosedHandler handler);
    void UnsubscribeConnectionClosed(IServerConnector::HandlerId id);
    bool IsConnected() const;
    void Connect(bool appearOnline, IServerConnector::ConnectionAction endAction = {},
                 std::shared_ptr<IServerAuthInfo> authInfo = nullptr);
    async::Task<std::shared_ptr<IServerConnectionInfo>> ConnectAsync(bool appearOnline,
                                                                     std::shared_ptr<IServerAuthInfo> authInfo = nullptr);
    void Disconnect(IServerConnector::DisconnectionAction endAction);
    async::Task<std::shared_ptr<IServerDisconnectionInfo>> DisconnectAsync();
    void FollowUsers(std::vector<std::string> userIds, IServerConnector::FollowAction endAction);
    async::Task<std::shared_ptr<IServerFollowUserInfo>> FollowUsersAsync(std::vector<std::string> userIds);
    void UnfollowUsers(std::vector<std::string> userIds, IServerConnector::UnfollowAction endAction);
    async::Task<std::shared_ptr<IServerUnfollowUserInfo>> UnfollowUsersAsync(std::vector<std::string> userIds);
    IServerConnector::HandlerId SubscribeReceivedStatusInfo(IServerConnector::StatusHandler handler);
    void UnsubscribeReceivedStatusInfo(IServerConnector::HandlerId id);
    void UpdateStatus(std::string status, IServerConnector::UpdateStatusAction endAction);
    async::Task<std::shared_ptr<IServerUpdateStatusInfo>> UpdateStatusAsync(std::string status);
    async::Task<std::shared_ptr<IServerRoomInfo>> JoinRoomAsync(std::string roomName);
    async::Task<std::shared_ptr<IServerRoomInfo>> LeaveRoomAsync(std::string roomId);
    async::Task<std::shared_ptr<IServerRoomInfo>> WriteRoomMessageAsync(std::string roomId, std::string content);
    IServerConnector::HandlerId SubscribeReceivedRoomMessage(IServerConnector::RoomMessageHandler handler);
    void UnsubscribeReceivedRoomMessage(IServerConnector::HandlerId id);

private:
    std::shared_ptr<online::Logger> logger_;
    std::unique_ptr<DefaultPrefs> defaultPrefs_;
    std::shared_ptr<IPrefs> prefs_;
    std::unique_ptr<online::SignController> signController_;
    std::unique_ptr<NakamaServer> server_;
};

} // namespace online
