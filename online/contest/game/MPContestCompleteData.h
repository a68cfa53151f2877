#pragma once
// MPContestCompleteData: the last finished contest with its winner's leaderboard entry and, once
// fetched, the winner's main profile. A plain value kept in the contest cache.

#include "online/contest/game/FashionContestItemData.h"
#include "online/contest/game/MPPlayerProfileData.h"

#include <optional>
#include <string>

namespace online {

struct MPContestWinnerMetadata {
    std::string work_url;

    HF_JSON_FIELDS(MPContestWinnerMetadata, work_url)
};

struct MPContestWinnerData {
    std::string user_id;
    std::optional<MPContestWinnerMetadata> metadata;

    HF_JSON_FIELDS(MPContestWinnerData, user_id, metadata)
};

struct MPContestCompleteData {
    std::optional<FashionContestItemData> last_contest;
    std::optional<MPContestWinnerData> winner;
    std::optional<GameProfileMainData> profileMain;

    HF_JSON_FIELDS(MPContestCompleteData, last_contest, winner, profileMain)
};

} // namespace online
