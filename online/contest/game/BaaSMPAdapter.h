#pragma once
// BaaSMPAdapter: the game's adapter of the contest module: the server functions' names, the
// contest, leaderboard and profile adapters, the voting records (GameVotingUtil) and the game's
// texture store. The multiplayer bridge makes one at start-up and hands it to BaaSMPManager.
// Main thread only.

#include "online/contest/module/IBaaSMPAdapter.h"

#include <memory>

namespace online {

class BaaSMPAdapter : public IBaaSMPAdapter {
public:
    BaaSMPAdapter();

    // Throws std::out_of_range naming "rpcId" for a value outside MPRpcId.
    std::string GetRpcName(MPRpcId rpcId) override;
    std::shared_ptr<IContestAdapter> ContestAdapter() override { return _contestAdapter; }
    std::shared_ptr<ILeaderboardAdapter> LeaderboardAdapter() override { return _leaderboardAdapter; }
    std::shared_ptr<IProfileAdapter> ProfileAdapter() override { return _profileAdapter; }

    std::shared_ptr<IVotingWorkPair> ParseVotingWorkPair(const std::string& dataJson) override;
    std::string GenerateVotingResultPayload(const std::shared_ptr<IVotingWorkPair>& workPair,
                                            const std::string& likedWorkId) override;
    std::shared_ptr<IVotingWorkData> ParseVotingWorkStorageData(const std::shared_ptr<IServerStorageData>& storageData) override;
    ServerStorageIds GenerateVotingWorkPairStorageIds(const std::shared_ptr<IVotingWorkPair>& workPair) override;
    std::shared_ptr<IServerStorageData> GenerateVotingLikedWorkStorageData(const std::shared_ptr<IVotingWorkPair>& workPair,
                                                                           const std::string& likedWorkId) override;
    async::Task<bool> OverwriteVotingLikedHistory(std::string workID, std::string likedID) override;

    // A relative image path is read from the chosen download base; an absolute address only when it
    // lies under that base. Every failure (a refused address, no texture store, a failed download
    // or a file that does not decode) ends in one onSuccess without a texture, then onError.
    void GetTexture(const std::string& url, TextureAction onSuccess, ErrorAction onError) override;
    // Into the texture store's cache under the URL's last path segment.
    void SaveTexture(const std::string& url, const std::vector<std::uint8_t>& bytes) override;

private:
    std::shared_ptr<IContestAdapter> _contestAdapter;
    std::shared_ptr<ILeaderboardAdapter> _leaderboardAdapter;
    std::shared_ptr<IProfileAdapter> _profileAdapter;
};

} // namespace online
