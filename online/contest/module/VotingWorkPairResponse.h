#pragma once
// VotingWorkPairResponse: a pair of other players' entries to vote on, with their pictures once
// downloaded. Whoever holds the answer releases the pictures with ClearImages; the contest cache
// keeps a prefetched one across the list popup's visits. Shared between the cache and the views.

#include "online/contest/game/FashionContestItemData.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/render/Texture2D.h"

#include <optional>
#include <string>
#include <vector>

namespace online {

struct VotingWork {
    std::string user_id;
    std::string work_id;
    std::string work_url;
    std::string roleData;
    engine::Ref<engine::Texture2D> texture;
};

struct VotingWorkPair {
    std::optional<FashionContestItemData> contest;
    std::vector<VotingWork> works;
};

struct VotingWorkPairResponse {
    // 0 success; any other value a failure.
    int Result = -1;
    std::optional<VotingWorkPair> WorkPair;

    // The pair's contest is known and has ended.
    bool ContestEnded() const;
    // Destroys the downloaded work pictures.
    void ClearImages();
};

} // namespace online
