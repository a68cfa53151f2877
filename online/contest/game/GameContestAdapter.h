#pragma once
// GameContestAdapter: the game's reading of the contest functions' data (contest lists, the last
// finished contest) and the played marks kept in the multiplayer bridge's contest cache. Made by
// BaaSMPAdapter; main thread only.

#include "online/contest/module/IContestAdapter.h"

namespace online {

class GameContestAdapter : public IContestAdapter {
public:
    // None for data without a member "list" or for text that is not a JSON object (logged); an
    // empty list when "list" reads as nothing; unreadable contests are skipped (logged).
    std::optional<std::vector<FashionContestItemData>> ParseContestList(const std::string& dataJson) override;
    // An MPContestCompleteData; null (logged) when unreadable.
    std::shared_ptr<ICompleteContestData> ParseLastContestData(const std::string& dataJson) override;
    std::map<std::string, bool> GetContestPlayedStatus() override;
    void AddContestPlayedStatus(const std::map<std::string, bool>& dictionary) override;
};

} // namespace online
