#pragma once
// MPLeaderboardAdapter: the game's side of the contest module's leaderboard knowledge. Every
// operation works on the multiplayer bridge's current leaderboard cache (read anew at each call,
// so a rebuilt cache is used at once); without a bridge the answers are empty and changes are
// dropped. The rewards function's data comes from the server and is read defensively: a reward
// record that cannot be read is skipped (logged). Main thread only.

#include "online/contest/module/ILeaderboardAdapter.h"

#include <string>
#include <vector>

namespace online {

struct MPLeaderboardCacheData;

class MPLeaderboardAdapter : public ILeaderboardAdapter {
public:
    std::vector<FashionContestItemData> FinishedContests() override;
    void set_FinishedContests(std::vector<FashionContestItemData> contests) override;
    bool ContainsContest(const std::string& contestID) override;
    bool HasRewardRequested(const std::string& id) override;
    void SetRewardRequested(const std::string& id) override;
    bool HasRewardCollected(const std::string& id) override;
    void SetRewardCollected(const std::string& id) override;
    bool HasRewardData(const std::string& id) override;
    // The member "list" of the data, read as rewards, goes before the rewards already cached, in
    // the order given; without "list" nothing changes.
    void AddRewardData(const std::string& jsonData) override;

private:
    static MPLeaderboardCacheData* Cache();
};

} // namespace online
