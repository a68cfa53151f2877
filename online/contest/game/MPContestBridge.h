#pragma once
// MPContestBridge: the contest calls of the multiplayer bridge: open contests, the next contest's
// time, the last finished contest, entries. The contest server client does not exist yet, so every
// call answers "no data" (a null result, 0, a failed write); the server layer replaces the bridge
// on BaaSMPBridge with one of its own, and tests with a scripted one. Main thread only.

#include "online/contest/module/ContestMenuData.h"
#include "online/contest/game/MPContestCompleteData.h"
#include "online/contest/game/MPContestSubmitData.h"
#include "online/contest/module/MultiplayerWriteResultData.h"
#include "runtime/async/Task.h"

#include <cstdint>
#include <memory>
#include <string>

namespace online {

struct MPContestCacheData;

// A stored contest entry (collection "fashioncontest_outfit_data", keyed by work id).
struct FashionContestWorkData {
    std::string work_id;
    std::string contest_id;
    std::string contest_name;
    std::string roleData;
    std::string fileUrl;

    HF_JSON_FIELDS(FashionContestWorkData, work_id, contest_id, contest_name, roleData, fileUrl)
};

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
    // Uploads the entry; on success marks the contest played in the cache.
    async::Task<std::shared_ptr<MultiplayerWriteResultData>> WriteContestWorkAsync(MPContestSubmitData data);
    // A user's stored entry; null when missing.
    virtual async::Task<std::shared_ptr<FashionContestWorkData>> RequestContestWorkAsync(std::string userId,
                                                                                         std::string workId);

    void set_Cache(MPContestCacheData* cache) { _cache = cache; }

protected:
    // The server's answers; each "no data" here.
    virtual async::Task<std::shared_ptr<MPContestCompleteData>> RequestLastContestFromServer();
    virtual async::Task<std::shared_ptr<MultiplayerWriteResultData>> WriteContestWorkToServer(
        const MPContestSubmitData& data);

private:
    async::Task<std::shared_ptr<MPContestCompleteData>> AnswerLastContest(
        async::Task<std::shared_ptr<MPContestCompleteData>> request);
    async::Task<std::shared_ptr<MultiplayerWriteResultData>> AnswerWrite(
        async::Task<std::shared_ptr<MultiplayerWriteResultData>> request, std::string contestId);

    MPContestCacheData* _cache;
};

} // namespace online
