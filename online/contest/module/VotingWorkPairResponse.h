#pragma once
// VotingWorkPairResponse: a pair of other players' entries to vote on, with their work records and
// photos once downloaded. Whoever holds the answer releases the photos with ClearImages; the
// contest cache keeps a prefetched one across the list popup's visits. Shared between the cache
// and the views.
//
// VotingWorkPair / VotingWork: the pair as the pair function's data gives it
// ({"contest": {...}, "workPairs": [{"work_id", "user_id", "likes"}]}).

#include "online/contest/game/FashionContestItemData.h"
#include "online/contest/module/IVotingWorkData.h"
#include "online/contest/module/IVotingWorkPair.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/json/JsonFields.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace online {

struct VotingWork : IVotingWork {
    std::string work_id;
    std::string user_id;
    std::int64_t likes = 0;

    HF_JSON_FIELDS(VotingWork, work_id, user_id, likes)

    std::string WorkId() const override { return work_id; }
    std::string UserId() const override { return user_id; }
    std::int64_t Likes() const override { return likes; }
    std::string ToString() const;
};

struct VotingWorkPair : IVotingWorkPair {
    std::optional<FashionContestItemData> contest;
    std::vector<VotingWork> workPairs;

    HF_JSON_FIELDS(VotingWorkPair, contest, workPairs)

    const FashionContestItemData* Contest() const override { return contest ? &*contest : nullptr; }
    // A new list holding the same works.
    std::vector<std::shared_ptr<IVotingWork>> Works() const override;
    std::string ToString() const override;
};

enum class VotingWorkPairRequestResult : int {
    Success = 0,
    NoEnoughWork = 1,
    RequestDataFailed = 2,
    DownloadImageFailed = 3,
    TimeOut = 4,
};

const char* VotingWorkPairRequestResultName(VotingWorkPairRequestResult result);

struct VotingWorkPairResponse {
    VotingWorkPairRequestResult Result = VotingWorkPairRequestResult::Success;
    // Set once the pair is known to belong to a running contest.
    std::shared_ptr<IVotingWorkPair> WorkPair;
    std::vector<std::shared_ptr<IVotingWorkData>> WorkDatas;
    // Work id -> the work's photo; the response owns these textures.
    std::map<std::string, engine::Ref<engine::Texture2D>> WorkImages;

    // The pair's contest is known and has ended.
    bool ContestEnded() const;
    // Destroys the downloaded work photos and empties the map.
    void ClearImages();
    std::string ToString() const;
};

} // namespace online
