#pragma once
// IBaaSMPAdapter: everything game-specific the contest module needs: function names, the contest,
// leaderboard and profile adapters, the voting records and the image cache. The game hands one to
// BaaSMPManager at start-up.

#include "online/client/IServerStorageData.h"
#include "online/client/IServerStorageId.h"
#include "online/contest/module/IContestAdapter.h"
#include "online/contest/module/ILeaderboardAdapter.h"
#include "online/contest/module/IProfileAdapter.h"
#include "online/contest/module/IVotingWorkData.h"
#include "online/contest/module/IVotingWorkPair.h"
#include "online/contest/module/MPRpcId.h"
#include "runtime/async/Task.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/render/Texture2D.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace online {

class IBaaSMPAdapter {
public:
    using TextureAction = std::function<void(engine::Ref<engine::Texture2D>)>;
    using ErrorAction = std::function<void(std::string)>;

    virtual ~IBaaSMPAdapter() = default;
    // The server's function id; asked before every call.
    virtual std::string GetRpcName(MPRpcId rpcId) = 0;
    virtual std::shared_ptr<IContestAdapter> ContestAdapter() = 0;
    virtual std::shared_ptr<ILeaderboardAdapter> LeaderboardAdapter() = 0;
    virtual std::shared_ptr<IProfileAdapter> ProfileAdapter() = 0;
    // Null when unreadable.
    virtual std::shared_ptr<IVotingWorkPair> ParseVotingWorkPair(const std::string& dataJson) = 0;
    virtual std::string GenerateVotingResultPayload(const std::shared_ptr<IVotingWorkPair>& workPair,
                                                    const std::string& likedWorkId) = 0;
    // Null when unreadable.
    virtual std::shared_ptr<IVotingWorkData>
    ParseVotingWorkStorageData(const std::shared_ptr<IServerStorageData>& storageData) = 0;
    virtual ServerStorageIds GenerateVotingWorkPairStorageIds(const std::shared_ptr<IVotingWorkPair>& workPair) = 0;
    // Null when the liked work is not in the pair.
    virtual std::shared_ptr<IServerStorageData>
    GenerateVotingLikedWorkStorageData(const std::shared_ptr<IVotingWorkPair>& workPair,
                                       const std::string& likedWorkId) = 0;
    // Makes likedID the player's one like record of work workID; true on success.
    virtual async::Task<bool> OverwriteVotingLikedHistory(std::string workID, std::string likedID) = 0;
    // Calls onSuccess exactly once per call, with no texture when the image cannot be had.
    virtual void GetTexture(const std::string& url, TextureAction onSuccess, ErrorAction onError) = 0;
    // Keeps the bytes of an image just uploaded to url in the local image cache.
    virtual void SaveTexture(const std::string& url, const std::vector<std::uint8_t>& bytes) = 0;
};

} // namespace online
