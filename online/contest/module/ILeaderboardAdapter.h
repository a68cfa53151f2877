#pragma once
// ILeaderboardAdapter: what the device knows of finished contests and their rewards.

#include "online/contest/game/FashionContestItemData.h"

#include <string>
#include <vector>

namespace online {

class ILeaderboardAdapter {
public:
    virtual ~ILeaderboardAdapter() = default;
    // The finished contests known on the device; possibly empty.
    virtual std::vector<FashionContestItemData> FinishedContests() = 0;
    virtual void set_FinishedContests(std::vector<FashionContestItemData> contests) = 0;
    virtual bool ContainsContest(const std::string& contestID) = 0;
    // The server's collect mark of the contest has been read already.
    virtual bool HasRewardRequested(const std::string& id) = 0;
    virtual void SetRewardRequested(const std::string& id) = 0;
    // The contest's reward is settled: collected, or nothing to collect.
    virtual bool HasRewardCollected(const std::string& id) = 0;
    virtual void SetRewardCollected(const std::string& id) = 0;
    virtual bool HasRewardData(const std::string& id) = 0;
    // Takes in the data of the rewards function.
    virtual void AddRewardData(const std::string& jsonData) = 0;
};

} // namespace online
