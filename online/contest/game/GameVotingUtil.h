#pragma once
// GameVotingUtil: the game's side of the contest module's voting: reads the pair and the work
// records (other players' data, read defensively: an unreadable record is skipped), builds the
// storage ids, the vote payload and the like record, and keeps the player's likes to one record
// per work through the like history. Static; main thread only.

#include "online/client/IServerStorageData.h"
#include "online/client/IServerStorageId.h"
#include "online/contest/module/IVotingWorkData.h"
#include "online/contest/module/IVotingWorkPair.h"
#include "runtime/async/Task.h"
#include "runtime/json/JsonFields.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace online {

// The vote function's payload: the contest and the two players (not their works).
struct VotingUser {
    std::string user_id;

    HF_JSON_FIELDS(VotingUser, user_id)
};

struct VotingResult {
    std::string contest_id;
    VotingUser liked;
    VotingUser not_liked;

    HF_JSON_FIELDS(VotingResult, contest_id, liked, not_liked)
};

// The value of a like record.
struct VotingLikedWorkData {
    std::string contestId;
    std::string workId;
    std::string userId;

    HF_JSON_FIELDS(VotingLikedWorkData, contestId, workId, userId)
};

class GameVotingUtil {
public:
    static constexpr const char* VOTING_WORK_COLLECTION = "fashioncontest_outfit_data";
    static constexpr const char* VOTING_LIKED_WORK_COLLECTION = "fashioncontest_liked_outfit_data";

    // Null (logged) for a text that is not a pair.
    static std::shared_ptr<IVotingWorkPair> ParseWorkPair(const std::string& dataJson);
    // The contest work record with its owner's user id; null for an absent, empty or unreadable
    // value.
    static std::shared_ptr<IVotingWorkData> ParseWorkStorageData(const std::shared_ptr<IServerStorageData>& storageData);
    // One work-record id per work of the pair, in order.
    static ServerStorageIds GenerateWorkPairStorageIds(const std::shared_ptr<IVotingWorkPair>& workPair);
    static std::string GenerateResultPayload(const std::shared_ptr<IVotingWorkPair>& workPair,
                                             const std::string& likedWorkId);
    // Null when the liked work is not in the pair.
    static std::shared_ptr<IServerStorageData> GenerateLikedWorkStorageData(const std::shared_ptr<IVotingWorkPair>& workPair,
                                                                            const std::string& likedWorkId);
    // Deletes the player's earlier like record of the work (when the history names one), then
    // points the history at likedID; false when a step failed.
    static async::Task<bool> OverwriteVotingLikedHistory(std::string workID, std::string likedID);
    // The first work whose id is likedWorkId and the first whose id differs; either may be null.
    static std::pair<std::shared_ptr<IVotingWork>, std::shared_ptr<IVotingWork>>
    GetLikedWork(const std::shared_ptr<IVotingWorkPair>& workPair, const std::string& likedWorkId);
};

} // namespace online
