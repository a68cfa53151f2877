#pragma once
// MPContestCompleteData: the last finished contest with its winner's leaderboard entry and, once
// fetched, the winner's main profile. A plain value kept in the contest cache.

#include "online/contest/game/FCRankLayerItemData.h"
#include "online/contest/game/FashionContestItemData.h"
#include "online/contest/game/MPPlayerProfileData.h"
#include "online/contest/module/ICompleteContestData.h"

#include <optional>
#include <string>

namespace online {

struct MPWinnerData {
    std::string user_id;
    std::optional<FCRankMetadata> metadata;

    HF_JSON_FIELDS(MPWinnerData, user_id, metadata)
};

struct MPContestCompleteData : ICompleteContestData {
    std::optional<FashionContestItemData> last_contest;
    std::optional<MPWinnerData> winner;
    std::optional<GameProfileMainData> profileMain;

    HF_JSON_FIELDS(MPContestCompleteData, last_contest, winner, profileMain)
};

} // namespace online
