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
#include "online/client/IServerAccountInfo.h"
#include "online/client/IServerAccountLinkInfo.h"
#include "online/client/IServerAccountUnlinkInfo.h"
#include "online/client/IServerAccountUpdateContent.h"
#include "online/client/IServerAccountUpdateInfo.h"
#include "online/client/IServerAuthInfo.h"
#include "online/client/IServerStorage.h"
#include "online/client/IServerConnector.h"
#include "online/client/IServerGameplay.h"
#include "online/client/ISignAuthInfo.h"
#include "online/client/ISigner.h"
#include "online/client/SignMode.h"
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

    // --- sign-in
    std::shared_ptr<ISigner> RegisterSigner(SignMode signMode, std::shared_ptr<ISigner> signer = nullptr,
                                            bool replaceExists = false);
    void UnRegisterSigner(SignMode signMode);
    bool IsSignSupported(SignMode signMode) const;
    bool IsUserAvatarSupported(SignMode signMode) const;
    bool IsSignedIn(SignMode signMode) const;
    std::shared_ptr<ISignAuthInfo> GetSignInfo(SignMode signMode) const;
    void SignIn(SignMode signMode, bool explicitly, ISigner::AuthAction endAction);
    async::Task<std::shared_ptr<ISignAuthInfo>> SignInAsync(SignMode signMode, bool explicitly);
    void SignOut(SignMode signMode);
    void RequestSignUserInfo(SignMode signMode, ISigner::UserAction partAction,
                             ISigner::UserAction endAction);
    async::Task<std::shared_ptr<ISignUserInfo>> RequestSignUserInfoAsync(SignMode signMode,
                                                                         ISigner::UserAction partAction);
    // A secret: never log it in full.
    std::string AnonymousDeviceId() const;
    std::shared_ptr<ISignAuthInfo> MakeAnonymousAuthInfo(const std::string& deviceId) const;
    SignMode PreferredSignMode() const;
    void set_PreferredSignMode(SignMode mode);

    // --- account
    void LinkAccount(std::shared_ptr<ISignAuthInfo> signInfo,
                     std::function<void(std::shared_ptr<IServerAccountLinkInfo>)> endAction = {},
                     std::shared_ptr<IServerAuthInfo> authInfo = nullptr);
    async::Task<std::shared_ptr<IServerAccountLinkInfo>>
    LinkAccountAsync(std::shared_ptr<ISignAuthInfo> signInfo,
                     std::shared_ptr<IServerAuthInfo> authInfo = nullptr);
    void UnlinkAccount(std::shared_ptr<ISignAuthInfo> signInfo,
                       std::function<void(std::shared_ptr<IServerAccountUnlinkInfo>)> endAction = {},
                       std::shared_ptr<IServerAuthInfo> authInfo = nullptr);
    async::Task<std::shared_ptr<IServerAccountUnlinkInfo>>
    UnlinkAccountAsync(std::shared_ptr<ISignAuthInfo> signInfo,
                       std::shared_ptr<IServerAuthInfo> authInfo = nullptr);
    std::shared_ptr<IServerAccountLinkInfo> MakeLinkFault(const std::string& error);
    std::shared_ptr<IServerAccountUnlinkInfo> MakeUnlinkFault(const std::string& error);
    void GetAccountInfo(std::function<void(std::shared_ptr<IServerAccountInfo>)> endAction = {},
                        std::shared_ptr<IServerAuthInfo> authInfo = nullptr);
    async::Task<std::shared_ptr<IServerAccountInfo>>
    GetAccountInfoAsync(std::shared_ptr<IServerAuthInfo> authInfo = nullptr);
    void UpdateAccountInfo(std::shared_ptr<IServerAccountUpdateContent> updateContent,
                           std::function<void(std::shared_ptr<IServerAccountUpdateInfo>)> endAction = {},
                           std::shared_ptr<IServerAuthInfo> authInfo = nullptr);
    async::Task<std::shared_ptr<IServerAccountUpdateInfo>>
    UpdateAccountInfoAsync(std::shared_ptr<IServerAccountUpdateContent> updateContent,
                           std::shared_ptr<IServerAuthInfo> authInfo = nullptr);

    // storage
    // The storage's OnWritten (the server's versions after each server write); the subscription stays
    // with the storage of the Setup current now. 0 (and nothing subscribed) before Setup.
    IServerStorage::ListenerId SubscribeStorageWritten(IServerStorage::WrittenHandler handler);
    void UnsubscribeStorageWritten(IServerStorage::ListenerId id);
    // False before Setup.
    bool IsAccessAllowed(ServerStorageAccess storageAccess) const;
    void EnableStorageAccess(ServerStorageAccess storageAccess);
    void DisableStorageAccess(ServerStorageAccess storageAccess);
    // A null authInfo means the preferred auth info; an empty user id in an id the signed-in user.
    void ReadStorage(std::function<void(IServerStorage::ReadInfo)> endAction,
                     IServerStorage::AuthInfo authInfo, ServerStorageIds storageIds);
    async::Task<IServerStorage::ReadInfo> ReadStorageAsync(IServerStorage::AuthInfo authInfo,
                                                           ServerStorageIds storageIds);
    void WriteStorage(std::function<void(IServerStorage::WriteInfo)> endAction,
                      IServerStorage::AuthInfo authInfo, ServerStorageDatas storageDatas);
    async::Task<IServerStorage::WriteInfo> WriteStorageAsync(IServerStorage::AuthInfo authInfo,
                                                             ServerStorageDatas storageDatas);
    void ListStorage(const std::string& collection, int limit,
                     std::function<void(IServerStorage::ListInfo)> endAction = {}, std::string cursor = {},
                     std::string userId = {}, IServerStorage::AuthInfo authInfo = {});
    async::Task<IServerStorage::ListInfo> ListStorageAsync(std::string collection, int limit,
                                                           std::string cursor = {}, std::string userId = {},
                                                           IServerStorage::AuthInfo authInfo = {});
    void DeleteStorage(std::function<void(IServerStorage::DeleteInfo)> endAction,
                       IServerStorage::AuthInfo authInfo, ServerStorageIds storageIds);
    async::Task<IServerStorage::DeleteInfo> DeleteStorageAsync(IServerStorage::AuthInfo authInfo,
                                                               ServerStorageIds storageIds);
    // Empties the write buffer of the signed-in user; nothing with the plain storage.
    void ClearStorageBuffer();
    // A pass of the write buffer to the server is on its way; false with the plain storage.
    bool IsStorageBufferUploading() const;
    // Until that user's session ends, the write buffer refuses the user's writes instead of keeping
    // them (see IBufferedStorage).
    void RefuseBufferedWritesUntilSignOut(const std::string& userId);
    // The objects replace what the write buffer holds for their keys, so no older held copy goes
    // up after them; nothing with the plain storage.
    void SupersedeStorageBuffer(const ServerStorageDatas& storageDatas);
    // Straight to the server, past the write buffer (with the plain storage: as the buffered twins).
    void ReadStorageWithoutBuffer(std::function<void(IServerStorage::ReadInfo)> endAction,
                                  IServerStorage::AuthInfo authInfo, ServerStorageIds storageIds);
    async::Task<IServerStorage::ReadInfo> ReadStorageWithoutBufferAsync(IServerStorage::AuthInfo authInfo,
                                                                        ServerStorageIds storageIds);
    void WriteStorageWithoutBuffer(std::function<void(IServerStorage::WriteInfo)> endAction,
                                   IServerStorage::AuthInfo authInfo, ServerStorageDatas storageDatas);
    async::Task<IServerStorage::WriteInfo> WriteStorageWithoutBufferAsync(IServerStorage::AuthInfo authInfo,
                                                                          ServerStorageDatas storageDatas);
    void DeleteStorageWithoutBuffer(std::function<void(IServerStorage::DeleteInfo)> endAction,
                                    IServerStorage::AuthInfo authInfo, ServerStorageIds storageIds);
    async::Task<IServerStorage::DeleteInfo> DeleteStorageWithoutBufferAsync(IServerStorage::AuthInfo authInfo,
                                                                            ServerStorageIds storageIds);
    void ListStorageWithoutBuffer(const std::string& collection, int limit,
                                  std::function<void(IServerStorage::ListInfo)> endAction, std::string cursor,
                                  std::string userId, IServerStorage::AuthInfo authInfo);
    async::Task<IServerStorage::ListInfo> ListStorageWithoutBufferAsync(std::string collection, int limit,
                                                                        std::string cursor,
                                                                        std::string userId,
                                                                        IServerStorage::AuthInfo authInfo);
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
