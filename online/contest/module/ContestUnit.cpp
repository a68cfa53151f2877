#include "online/contest/module/ContestUnit.h"

namespace online {

async::Task<std::shared_ptr<ContestMenuData>> ContestUnit::RequestOpenContestAsync() { co_return nullptr; }
async::Task<void> ContestUnit::RequestHasParticipateDataAsync(std::shared_ptr<ContestMenuData>) { co_return; }
async::Task<std::shared_ptr<ICompleteContestData>> ContestUnit::GetLastContestData() { co_return nullptr; }
async::Task<std::int64_t> ContestUnit::RequestNextContestTimeAsync() { co_return 0; }

} // namespace online
