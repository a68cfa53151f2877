#pragma once
// MPContestCacheData: the contest screens' shared state: the contest chosen for entry, the last
// finished contest, the prefetched vote pair, the own profile work record and which contests the
// player has entered. Owned by the multiplayer bridge; replaced by a new one when the bridge
// rebuilds its caches.

#include "online/contest/game/FashionContestItemData.h"
#include "online/contest/game/MPContestCompleteData.h"
#include "online/contest/game/MPPlayerProfileData.h"
#include "online/contest/module/VotingWorkPairResponse.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace online {

struct MPContestCacheData {
    std::optional<FashionContestItemData> selectContestData;
    std::optional<MPContestCompleteData> completeData;
    std::shared_ptr<VotingWorkPairResponse> votePrepareData;
    std::optional<GameProfileWorkData> profileWorkData;
    // Contest id -> whether the player has entered it (from the server and from own entries).
    std::map<std::string, bool> playedDict;

    // True only when the map holds true for the id.
    bool GetPlayedStatus(const std::string& id) const {
        auto it = playedDict.find(id);
        return it != playedDict.end() && it->second;
    }
    // A copy of the map.
    std::map<std::string, bool> GetPlayedStatus() const { return playedDict; }
    // Every pair of the argument replaces the value held for its id; nothing for no map.
    void AddPlayedStatus(const std::map<std::string, bool>* status) {
        if (status == nullptr) {
            return;
        }
        for (const auto& [id, played] : *status) {
            playedDict[id] = played;
        }
    }
    void AddPlayedContest(const std::string& id) { playedDict[id] = true; }
};

} // namespace online
