#pragma once
// MPContestCacheData: the contest screens' shared state: the contest chosen for entry, the last
// finished contest, the prefetched vote pair and the own profile work record. Owned by the
// multiplayer bridge; lives for the process.

#include "online/contest/game/FashionContestItemData.h"
#include "online/contest/game/MPContestCompleteData.h"
#include "online/contest/game/MPPlayerProfileData.h"
#include "online/contest/module/VotingWorkPairResponse.h"

#include <memory>
#include <optional>
#include <set>
#include <string>

namespace online {

struct MPContestCacheData {
    std::optional<FashionContestItemData> selectContestData;
    std::optional<MPContestCompleteData> completeData;
    std::shared_ptr<VotingWorkPairResponse> votePrepareData;
    std::optional<GameProfileWorkData> profileWorkData;
    // Contests entered during this run (the server's played map may lag behind).
    std::set<std::string> playedContests;
};

} // namespace online
