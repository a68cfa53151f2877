#pragma once
// IServerGameplay: remote procedure calls and leaderboards, always on behalf of a signed-in player.
// Made by NakamaServer::Setup; the facade forwards to it. Each operation has a task form (...Async)
// that ends with its record and never fails as a task, and a callback form that calls endAction
// (may be empty) once with that record on the caller's main-thread context. An authInfo left out
// means the server's preferred auth info.

#include "online/client/IServerAuthInfo.h"
#include "online/client/IServerLeaderboardRecordDeleteInfo.h"
#include "online/client/IServerLeaderboardRecordInfo.h"
#include "online/client/IServerLeaderboardRecordListInfo.h"
#include "online/client/IServerRpcInfo.h"
#include "runtime/async/Task.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace online {

class IServerGameplay {
public:
    using RpcAction = std::function<void(std::shared_ptr<IServerRpcInfo>)>;
    using RecordAction = std::function<void(std::shared_ptr<IServerLeaderboardRecordInfo>)>;
    using RecordListAction = std::function<void(std::shared_ptr<IServerLeaderboardRecordListInfo>)>;
    using RecordDeleteAction = std::function<void(std::shared_ptr<IServerLeaderboardRecordDeleteInfo>)>;
    using OwnerIds = std::optional<std::vector<std::string>>;

    virtual ~IServerGameplay() = default;

    // A missing payload is sent as empty text.
    virtual void Rpc(const std::string& rpcId, const std::optional<std::string>& payload, RpcAction endAction,
                     std::shared_ptr<IServerAuthInfo> authInfo = nullptr) = 0;
    virtual async::Task<std::shared_ptr<IServerRpcInfo>>
    RpcAsync(std::string rpcId, std::optional<std::string> payload,
             std::shared_ptr<IServerAuthInfo> authInfo = nullptr) = 0;
    // The leaderboard's own operator decides how the score meets a stored one; metadata is JSON text.
    virtual void WriteLeaderboardRecord(const std::string& leaderboardId, std::int64_t score,
                                        const std::optional<std::string>& metadata, RecordAction endAction,
                                        std::shared_ptr<IServerAuthInfo> authInfo = nullptr) = 0;
    virtual async::Task<std::shared_ptr<IServerLeaderboardRecordInfo>>
    WriteLeaderboardRecordAsync(std::string leaderboardId, std::int64_t score,
                                std::optional<std::string> metadata,
                                std::shared_ptr<IServerAuthInfo> authInfo = nullptr) = 0;
    // Without ownerIds no owner filter is sent; without cursor the first page.
    virtual void ListLeaderboardRecords(const std::string& leaderboardId, RecordListAction endAction,
                                        const OwnerIds& ownerIds = std::nullopt, int limit = 1,
                                        const std::optional<std::string>& cursor = std::nullopt,
                                        std::shared_ptr<IServerAuthInfo> authInfo = nullptr) = 0;
    virtual async::Task<std::shared_ptr<IServerLeaderboardRecordListInfo>>
    ListLeaderboardRecordsAsync(std::string leaderboardId, OwnerIds ownerIds = std::nullopt, int limit = 1,
                                std::optional<std::string> cursor = std::nullopt,
                                std::shared_ptr<IServerAuthInfo> authInfo = nullptr) = 0;
    virtual void ListLeaderboardRecordsAroundOwner(const std::string& leaderboardId,
                                                   const std::string& ownerId, RecordListAction endAction,
                                                   int limit = 1,
                                                   std::shared_ptr<IServerAuthInfo> authInfo = nullptr) = 0;
    virtual async::Task<std::shared_ptr<IServerLeaderboardRecordListInfo>>
    ListLeaderboardRecordsAroundOwnerAsync(std::string leaderboardId, std::string ownerId, int limit = 1,
                                           std::shared_ptr<IServerAuthInfo> authInfo = nullptr) = 0;
    // Deletes the signed-in player's own record.
    virtual void DeleteLeaderboardRecord(const std::string& leaderboardId, RecordDeleteAction endAction,
                                         std::shared_ptr<IServerAuthInfo> authInfo = nullptr) = 0;
    virtual async::Task<std::shared_ptr<IServerLeaderboardRecordDeleteInfo>>
    DeleteLeaderboardRecordAsync(std::string leaderboardId,
                                 std::shared_ptr<IServerAuthInfo> authInfo = nullptr) = 0;
};

} // namespace online
