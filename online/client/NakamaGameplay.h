#pragma once
// NakamaGameplay: remote procedure calls and leaderboards of one NakamaServer. Made by the server's
// Setup; keeps no state of its own, so calls may run side by side and their records are
// independent. A call with an empty RPC or leaderboard id ends Faulted ("empty rpc id", "empty
// leaderboard id") and sends nothing. Failures are never retried here: the client's retry
// configuration applies inside each request.

#include "online/client/IServerGameplay.h"

namespace online {

class NakamaServer;

class NakamaGameplay : public IServerGameplay {
public:
    explicit NakamaGameplay(NakamaServer& server);

    void Rpc(const std::string& rpcId, const std::optional<std::string>& payload, RpcAction endAction,
             std::shared_ptr<IServerAuthInfo> authInfo = nullptr) override;
    async::Task<std::shared_ptr<IServerRpcInfo>>
    RpcAsync(std::string rpcId, std::optional<std::string> payload,
             std::shared_ptr<IServerAuthInfo> authInfo = nullptr) override;
    void WriteLeaderboardRecord(const std::string& leaderboardId, std::int64_t score,
                                const std::optional<std::string>& metadata, RecordAction endAction,
                                std::shared_ptr<IServerAuthInfo> authInfo = nullptr) override;
    async::Task<std::shared_ptr<IServerLeaderboardRecordInfo>>
    WriteLeaderboardRecordAsync(std::string leaderboardId, std::int64_t score,
                                std::optional<std::string> metadata,
                                std::shared_ptr<IServerAuthInfo> authInfo = nullptr) override;
    void ListLeaderboardRecords(const std::string& leaderboardId, RecordListAction endAction,
                                const OwnerIds& ownerIds = std::nullopt, int limit = 1,
                                const std::optional<std::string>& cursor = std::nullopt,
                                std::shared_ptr<IServerAuthInfo> authInfo = nullptr) override;
    async::Task<std::shared_ptr<IServerLeaderboardRecordListInfo>>
    ListLeaderboardRecordsAsync(std::string leaderboardId, OwnerIds ownerIds = std::nullopt, int limit = 1,
                                std::optional<std::string> cursor = std::nullopt,
                                std::shared_ptr<IServerAuthInfo> authInfo = nullptr) override;
    void ListLeaderboardRecordsAroundOwner(const std::string& leaderboardId, const std::string& ownerId,
                                           RecordListAction endAction, int limit = 1,
                                           std::shared_ptr<IServerAuthInfo> authInfo = nullptr) override;
    async::Task<std::shared_ptr<IServerLeaderboardRecordListInfo>>
    ListLeaderboardRecordsAroundOwnerAsync(std::string leaderboardId, std::string ownerId, int limit = 1,
                                           std::shared_ptr<IServerAuthInfo> authInfo = nullptr) override;
    void DeleteLeaderboardRecord(const std::string& leaderboardId, RecordDeleteAction endAction,
                                 std::shared_ptr<IServerAuthInfo> authInfo = nullptr) override;
    async::Task<std::shared_ptr<IServerLeaderboardRecordDeleteInfo>>
    DeleteLeaderboardRecordAsync(std::string leaderboardId,
                                 std::shared_ptr<IServerAuthInfo> authInfo = nullptr) override;

private:
    NakamaServer& server_;
};

} // namespace online
