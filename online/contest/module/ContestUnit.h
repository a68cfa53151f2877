#pragma once
// ContestUnit: the open contests with the player's played marks, the last finished contest and the
// time to the next contest. Keeps no state; reads the adapter from BaaSMPManager at every use.

#include "online/contest/module/ContestMenuData.h"
#include "online/contest/module/ICompleteContestData.h"
#include "runtime/async/Task.h"

#include <cstdint>
#include <memory>

namespace online {

class ContestUnit {
public:
    // The open contests with played marks, or null.
    async::Task<std::shared_ptr<ContestMenuData>> RequestOpenContestAsync();
    // Fills menuData's playedDict; a failure goes into its Status and Message.
    async::Task<void> RequestHasParticipateDataAsync(std::shared_ptr<ContestMenuData> menuData);
    // Null when it can't be had.
    async::Task<std::shared_ptr<ICompleteContestData>> GetLastContestData();
    // Seconds until the next contest opens; 0 when that can't be had.
    async::Task<std::int64_t> RequestNextContestTimeAsync();
};

} // namespace online
