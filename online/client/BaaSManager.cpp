#include "online/client/BaaSManager.h"

#include "online/client/BaaSUtil.h"
#include "online/client/BufferSettings.h"
#include "online/client/DefaultPrefs.h"
#include "online/client/IServerAuthenticator.h"
#include "online/client/NakamaAuthInfo.h"
#include "online/client/NakamaLeaderboardRecordDeleteInfo.h"
#include "online/client/NakamaLeaderboardRecordInfo.h"
#include "online/client/NakamaLeaderboardRecordListInfo.h"
#include "online/client/NakamaConnectionInfo.h"
#include "online/client/NakamaDisconnectionInfo.h"
#include "online/client/NakamaFollowUserInfo.h"
#include "online/client/NakamaRoomInfo.h"
#include "online/client/NakamaRpcInfo.h"
#include "online/client/NakamaUnfollowUserInfo.h"
#include "online/client/NakamaUpdateStatusInfo.h"
#include "online/client/NakamaServer.h"
#include "online/client/SignController.h"

namespace online {

BaaSManager::BaaSManager()
    : logger_(std::make_shared<online::Logger>()), defaultPrefs_(std::make_unique<DefaultPrefs>()),
      signController_(std::make_unique<online::SignController>()), server_(std::make_unique<NakamaServer>()) {
}

BaaSManager::~BaaSManager() = default;

IPrefs& BaaSManager::Prefs() const {
    return prefs_ ? *prefs_ : *defaultPrefs_;
}

void BaaSManager::set_Prefs(std::shared_ptr<IPrefs> prefs) {
    prefs_ = std::move(prefs);
}

void BaaSManager::SavePrefs() {
    Prefs().Save();
}

void BaaSManager::Setup(const std::string& serverName, ServerStorageAccess storageAccess) {
    server_->Setup(serverName, BufferSettings::StorageBufferMode(), storageAccess);
}

std::shared_ptr<IServerAuthInfo> BaaSManager::PreferredAuthInfo() {
    return server_->PreferredAuthInfo();
}

void BaaSManager::set_PreferredAuthInfo(std::shared_ptr<IServerAuthInfo> authInfo) {
    server_->set_PreferredAuthInfo(std::move(authInfo));
}

void BaaSManager::Authenticate(std::shared_ptr<ISignAuthInfo> signInfo,
                               std::function<void(std::shared_ptr<IServerAuthInfo>)> endAction, bool create) {
    if (auto authenticator = server_->Authenticator()) {
        authenticator->Authenticate(std::move(signInfo), std::move(endAction), create);
        return;
    }
    auto fault = NotSetUpFault<IServerAuthInfo>("Authenticate");
    if (endAction) {
        endAction(fault);
    }
}

async::Task<std::shared_ptr<IServerAuthInfo>>
BaaSManager::AuthenticateAsync(std::shared_ptr<ISignAuthInfo> signInfo, bool create) {
    if (auto authenticator = server_->Authenticator()) {
        return authenticator->AuthenticateAsync(std::move(signInfo), create);
    }
    return async::Task<std::shared_ptr<IServerAuthInfo>>::FromResult(
        NotSetUpFault<IServerAuthInfo>("AuthenticateAsync"));
}

std::shared_ptr<IServerAuthInfo> BaaSManager::MakeAuthFault(const std::string& error) {
    return BaaSUtil::MakeResultFault<NakamaAuthInfo>(error);
}

// gameplay
namespace {

// The callback form's answer when there is no gameplay object yet.
template <class Record, class Action> void AnswerNotSetUp(const BaaSManager& manager, const char* operation,
                                                          const Action& endAction) {
    auto fault = manager.NotSetUpFault<Record>(operation);
    if (endAction) {
        endAction(fault);
    }
}

template <class Record> async::Task<std::shared_ptr<Record>> NotSetUpTask(const BaaSManager& manager,
                                                                          const char* operation) {
    return async::Task<std::shared_ptr<Record>>::FromResult(manager.NotSetUpFault<Record>(operation));
}

} // namespace

void BaaSManager::Rpc(const std::string& rpcId, const std::optional<std::string>& payload,
                      IServerGameplay::RpcAction endAction, std::shared_ptr<IServerAuthInfo> authInfo) {
    if (auto gameplay = server_->Gameplay()) {
        gameplay->Rpc(rpcId, payload, std::move(endAction), std::move(authInfo));
        return;
    }
    AnswerNotSetUp<IServerRpcInfo>(*this, "Rpc", endAction);
}

async::Task<std::shared_ptr<IServerRpcInfo>> BaaSManager::RpcAsync(const std::string& rpcId,
                                                                   const std::optional<std::string>& payload,
                                                                   std::shared_ptr<IServerAuthInfo> authInfo) {
    if (auto gameplay = server_->Gameplay()) {
        return gameplay->RpcAsync(rpcId, payload, std::move(authInfo));
    }
    return NotSetUpTask<IServerRpcInfo>(*this, "RpcAsync");
}

void BaaSManager::WriteLeaderboardRecord(const std::string& leaderboardId, std::int64_t score,
                                         const std::optional<std::string>& metadata,
                                         IServerGameplay::RecordAction endAction,
                                         std::shared_ptr<IServerAuthInfo> authInfo) {
    if (auto gameplay = server_->Gameplay()) {
        gameplay->WriteLeaderboardRecord(leaderboardId, score, metadata, std::move(endAction), std::move(authInfo));
        return;
    }
    AnswerNotSetUp<IServerLeaderboardRecordInfo>(*this, "WriteLeaderboardRecord", endAction);
}

async::Task<std::shared_ptr<IServerLeaderboardRecordInfo>>
BaaSManager::WriteLeaderboardRecordAsync(const std::string& leaderboardId, std::int64_t score,
                                         const std::optional<std::string>& metadata,
                                         std::shared_ptr<IServerAuthInfo> authInfo) {
    if (auto gameplay = server_->Gameplay()) {
        return gameplay->WriteLeaderboardRecordAsync(leaderboardId, score, metadata, std::move(authInfo));
    }
    return NotSetUpTask<IServerLeaderboardRecordInfo>(*this, "WriteLeaderboardRecordAsync");
}

void BaaSManager::ListLeaderboardRecords(const std::string& leaderboardId, IServerGameplay::RecordListAction endAction,
                                         const IServerGameplay::OwnerIds& ownerIds, int limit,
                                         const std::optional<std::string>& cursor,
                                         std::shared_ptr<IServerAuthInfo> authInfo) {
    if (auto gameplay = server_->Gameplay()) {
        gameplay->ListLeaderboardRecords(leaderboardId, std::move(endAction), ownerIds, limit, cursor,
                                         std::move(authInfo));
        return;
    }
    AnswerNotSetUp<IServerLeaderboardRecordListInfo>(*this, "ListLeaderboardRecords", endAction);
}

async::Task<std::shared_ptr<IServerLeaderboardRecordListInfo>>
BaaSManager::ListLeaderboardRecordsAsync(const std::string& leaderboardId, const IServerGameplay::OwnerIds& ownerIds,
                                         int limit, const std::optional<std::string>& cursor,
                                         std::shared_ptr<IServerAuthInfo> authInfo) {
    if (auto gameplay = server_->Gameplay()) {
        return gameplay->ListLeaderboardRecordsAsync(leaderboardId, ownerIds, limit, cursor, std::move(authInfo));
    }
    return NotSetUpTask<IServerLeaderboardRecordListInfo>(*this, "ListLeaderboardRecordsAsync");
}

void BaaSManager::ListLeaderboardRecordsAroundOwner(const std::string& leaderboardId, const std::string& ownerId,
                                                    IServerGameplay::RecordListAction endAction, int limit,
                                                    std::shared_ptr<IServerAuthInfo> authInfo) {
    if (auto gameplay = server_->Gameplay()) {
        gameplay->ListLeaderboardRecordsAroundOwner(leaderboardId, ownerId, std::move(endAction), limit,
                                                    std::move(authInfo));
        return;
    }
    AnswerNotSetUp<IServerLeaderboardRecordListInfo>(*this, "ListLeaderboardRecordsAroundOwner", endAction);
}

async::Task<std::shared_ptr<IServerLeaderboardRecordListInfo>>
BaaSManager::ListLeaderboardRecordsAroundOwnerAsync(const std::string& leaderboardId, const std::string& ownerId,
                                                    int limit, std::shared_ptr<IServerAuthInfo> authInfo) {
    if (auto gameplay = server_->Gameplay()) {
        return gameplay->ListLeaderboardRecordsAroundOwnerAsync(leaderboardId, ownerId, limit, std::move(authInfo));
    }
    return NotSetUpTask<IServerLeaderboardRecordListInfo>(*this, "ListLeaderboardRecordsAroundOwnerAsync");
}

void BaaSManager::DeleteLeaderboardRecord(const std::string& leaderboardId,
                                          IServerGameplay::RecordDeleteAction endAction,
                                          std::shared_ptr<IServerAuthInfo> authInfo) {
    if (auto gameplay = server_->Gameplay()) {
        gameplay->DeleteLeaderboardRecord(leaderboardId, std::move(endAction), std::move(authInfo));
        return;
    }
    AnswerNotSetUp<IServerLeaderboardRecordDeleteInfo>(*this, "DeleteLeaderboardRecord", endAction);
}

async::Task<std::shared_ptr<IServerLeaderboardRecordDeleteInfo>>
BaaSManager::DeleteLeaderboardRecordAsync(const std::string& leaderboardId, std::shared_ptr<IServerAuthInfo> authInfo) {
    if (auto gameplay = server_->Gameplay()) {
        return gameplay->DeleteLeaderboardRecordAsync(leaderboardId, std::move(authInfo));
    }
    return NotSetUpTask<IServerLeaderboardRecordDeleteInfo>(*this, "DeleteLeaderboardRecordAsync");
}

// socket
IServerConnector::HandlerId BaaSManager::SubscribeConnectionClosed(IServerConnector::ClosedHandler handler) {
    if (auto connector = server_->Connector()) {
        return connector->SubscribeClosed(std::move(handler));
    }
    logger_->LogError("BaaSManager->OnConnectionClosed: client is NOT initialized");
    return 0;
}

void BaaSManager::UnsubscribeConnectionClosed(IServerConnector::HandlerId id) {
    if (auto connector = server_->Connector()) {
        connector->UnsubscribeClosed(id);
    }
}

bool BaaSManager::IsConnected() const {
    auto connector = server_->Connector();
    return connector && connector->IsConnected();
}

void BaaSManager::Connect(bool appearOnline, IServerConnector::ConnectionAction endAction,
                          std::shared_ptr<IServerAuthInfo> authInfo) {
    if (auto connector = server_->Connector()) {
        connector->Connect(appearOnline, std::move(endAction), std::move(authInfo));
        return;
    }
    AnswerNotSetUp<IServerConnectionInfo>(*this, "Connect", endAction);
}

async::Task<std::shared_ptr<IServerConnectionInfo>> BaaSManager::ConnectAsync(bool appearOnline,
                                                                              std::shared_ptr<IServerAuthInfo> authInfo) {
    if (auto connector = server_->Connector()) {
        return connector->ConnectAsync(appearOnline, std::move(authInfo));
    }
    return NotSetUpTask<IServerConnectionInfo>(*this, "ConnectAsync");
}

void BaaSManager::Disconnect(IServerConnector::DisconnectionAction endAction) {
    if (auto connector = server_->Connector()) {
        connector->Disconnect(std::move(endAction));
        return;
    }
    AnswerNotSetUp<IServerDisconnectionInfo>(*this, "Disconnect", endAction);
}

async::Task<std::shared_ptr<IServerDisconnectionInfo>> BaaSManager::DisconnectAsync() {
    if (auto connector = server_->Connector()) {
        return connector->DisconnectAsync();
    }
    return NotSetUpTask<IServerDisconnectionInfo>(*this, "DisconnectAsync");
}

void BaaSManager::FollowUsers(std::vector<std::string> userIds, IServerConnector::FollowAction endAction) {
    if (auto connector = server_->Connector()) {
        connector->FollowUsers(std::move(userIds), std::move(endAction));
        return;
    }
    AnswerNotSetUp<IServerFollowUserInfo>(*this, "FollowUsers", endAction);
}

async::Task<std::shared_ptr<IServerFollowUserInfo>> BaaSManager::FollowUsersAsync(std::vector<std::string> userIds) {
    if (auto connector = server_->Connector()) {
        return connector->FollowUsersAsync(std::move(userIds));
    }
    return NotSetUpTask<IServerFollowUserInfo>(*this, "FollowUsersAsync");
}

void BaaSManager::UnfollowUsers(std::vector<std::string> userIds, IServerConnector::UnfollowAction endAction) {
    if (auto connector = server_->Connector()) {
        connector->UnfollowUsers(std::move(userIds), std::move(endAction));
        return;
    }
    AnswerNotSetUp<IServerUnfollowUserInfo>(*this, "UnfollowUsers", endAction);
}

async::Task<std::shared_ptr<IServerUnfollowUserInfo>> BaaSManager::UnfollowUsersAsync(std::vector<std::string> userIds) {
    if (auto connector = server_->Connector()) {
        return connector->UnfollowUsersAsync(std::move(userIds));
    }
    return NotSetUpTask<IServerUnfollowUserInfo>(*this, "UnfollowUsersAsync");
}

IServerConnector::HandlerId BaaSManager::SubscribeReceivedStatusInfo(IServerConnector::StatusHandler handler) {
    if (auto connector = server_->Connector()) {
        return connector->SubscribeReceivedStatusInfo(std::move(handler));
    }
    logger_->LogError("BaaSManager->OnReceivedStatusInfo: client is NOT initialized");
    return 0;
}

void BaaSManager::UnsubscribeReceivedStatusInfo(IServerConnector::HandlerId id) {
    if (auto connector = server_->Connector()) {
        connector->UnsubscribeReceivedStatusInfo(id);
    }
}

void BaaSManager::UpdateStatus(std::string status, IServerConnector::UpdateStatusAction endAction) {
    if (auto connector = server_->Connector()) {
        connector->UpdateStatus(std::move(status), std::move(endAction));
        return;
    }
    AnswerNotSetUp<IServerUpdateStatusInfo>(*this, "UpdateStatus", endAction);
}

async::Task<std::shared_ptr<IServerUpdateStatusInfo>> BaaSManager::UpdateStatusAsync(std::string status) {
    if (auto connector = server_->Connector()) {
        return connector->UpdateStatusAsync(std::move(status));
    }
    return NotSetUpTask<IServerUpdateStatusInfo>(*this, "UpdateStatusAsync");
}

async::Task<std::shared_ptr<IServerRoomInfo>> BaaSManager::JoinRoomAsync(std::string roomName) {
    if (auto connector = server_->Connector()) {
        return connector->JoinRoomAsync(std::move(roomName));
    }
    return NotSetUpTask<IServerRoomInfo>(*this, "JoinRoomAsync");
}

async::Task<std::shared_ptr<IServerRoomInfo>> BaaSManager::LeaveRoomAsync(std::string roomId) {
    if (auto connector = server_->Connector()) {
        return connector->LeaveRoomAsync(std::move(roomId));
    }
    return NotSetUpTask<IServerRoomInfo>(*this, "LeaveRoomAsync");
}

async::Task<std::shared_ptr<IServerRoomInfo>> BaaSManager::WriteRoomMessageAsync(std::string roomId,
                                                                                 std::string content) {
    if (auto connector = server_->Connector()) {
        return connector->WriteRoomMessageAsync(std::move(roomId), std::move(content));
    }
    return NotSetUpTask<IServerRoomInfo>(*this, "WriteRoomMessageAsync");
}

IServerConnector::HandlerId BaaSManager::SubscribeReceivedRoomMessage(IServerConnector::RoomMessageHandler handler) {
    if (auto connector = server_->Connector()) {
        return connector->SubscribeReceivedRoomMessage(std::move(handler));
    }
    logger_->LogError("BaaSManager->OnReceivedRoomMessage: client is NOT initialized");
    return 0;
}

void BaaSManager::UnsubscribeReceivedRoomMessage(IServerConnector::HandlerId id) {
    if (auto connector = server_->Connector()) {
        connector->UnsubscribeReceivedRoomMessage(id);
    }
}

} // namespace online
