#pragma once
// MPContestBridge: the contest calls of the multiplayer bridge: open contests, the next contest's
// time, the last finished contest, entries and other players' work records, through the contest
// module (BaaSMPManager) and the game-server client. The screens' tests put a scripted bridge on
// BaaSMPBridge with set_ContestBridge. Main thread only.

#include "online/contest/module/ContestMenuData.h"
#include "online/contest/game/FashionContestWorkData.h"
#include "online/contest/game/MPContestCompleteData.h"
#include "online/contest/game/MPContestSubmitData.h"
#include "online/contest/module/MultiplayerWriteResultData.h"
#include "runtime/async/Task.h"

#include <cstdint>
#include <memory>
#include <string>

namespace online {

struct MPContestCacheData;

class MPContestBridge {
public:
    explicit MPContestBridge(MPContestCacheData* cache = nullptr) : _cache(cache) {}
    virtual ~MPContestBridge() = default;

    // The open contests with the played map; null when the call failed.
    virtual async::Task<std::shared_ptr<ContestMenuData>> RequestOpenContestDataAsync();
    // Seconds until the next contest opens; 0 when unknown.
    virtual async::Task<std::int64_t> RequestNextContestTimeAsync();
    // The last finished contest: a valid answer replaces the cache's completeData; otherwise the
    // cached one (or null) comes back.
    async::Task<std::shared_ptr<MPContestCompleteData>> GetLastContestData();
    // Runs the entry's write job; on success the contest counts as entered (cache and stored played
    // list), the entry is the cache's profile work record and heads the player's used outfits. The
    // result comes back unchanged; a failure changes no cache.
    async::Task<std::shared_ptr<MultiplayerWriteResultData>> WriteContestWorkAsync(MPContestSubmitData data);
    // A user's stored entry; null when missing or unreadable.
    virtual async::Task<std::shared_ptr<FashionContestWorkData>> RequestContestWorkAsync(std::string userId,
                                                                                         std::string workId);

    void set_Cache(MPContestCacheData* cache) { _cache = cache; }

protected:
    // The server's answers (the contest module's).
    virtual async::Task<std::shared_ptr<MPContestCompleteData>> RequestLastContestFromServer();
    virtual async::Task<std::shared_ptr<MultiplayerWriteResultData>> WriteContestWorkToServer(
        const MPContestSubmitData& data);

private:
    async::Task<std::shared_ptr<MPContestCompleteData>> AnswerLastContest(
        async::Task<std::shared_ptr<MPContestCompleteData>> request);
    async::Task<std::shared_ptr<MultiplayerWriteResultData>> AnswerWrite(
        async::Task<std::shared_ptr<MultiplayerWriteResultData>> request, MPContestSubmitData data);

    MPContestCacheData* _cache;
};

} // namespace online
