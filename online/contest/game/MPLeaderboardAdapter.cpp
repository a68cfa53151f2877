/*
 * Passes the contest module's leaderboard questions and changes on to the leaderboard cache of the
 * current multiplayer bridge. The class has no state of its own: each operation fetches the cache
 * through Cache() and tests it for null. AddRewardData is the one operation with logic beyond
 * forwarding, as it parses server JSON and filters the records before they reach the cache.
 */
#include "online/contest/game/MPLeaderboardAdapter.h"

#include "online/client/BaaSManager.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "online/contest/game/MPLeaderboardCacheData.h"
#include "runtime/json/JsonMapper.h"

namespace online {

// The pointer refers to an object held by the bridge, so use it within the call and do not store
// it.
MPLeaderboardCacheData* MPLeaderboardAdapter::Cache() {
    BaaSMPBridge* bridge = BaaSMPBridge::Instance();
    return bridge != nullptr ? &bridge->LeaderboardCache() : nullptr;
}

// Returns a copy; changes to it reach the cache only through set_FinishedContests, which replaces
// the whole list.
std::vector<FashionContestItemData> MPLeaderboardAdapter::FinishedContests() {
    MPLeaderboardCacheData* cache = Cache();
    return cache != nullptr ? cache->finishedContestList : std::vector<FashionContestItemData>{};
}

void MPLeaderboardAdapter::set_FinishedContests(std::vector<FashionContestItemData> contests) {
    if (MPLeaderboardCacheData* cache = Cache()) {
        cache->finishedContestList = std::move(contests);
    }
}

bool MPLeaderboardAdapter::ContainsContest(const std::string& contestID) {
    MPLeaderboardCacheData* cache = Cache();
    return cache != nullptr && cache->ContainsContest(contestID);
}

bool MPLeaderboardAdapter::HasRewardRequested(const std::string& id) {
    MPLeaderboardCacheData* cache = Cache();
    return cache != nullptr && cache->HasRewardRequest(id);
}

void MPLeaderboardAdapter::SetRewardRequested(const std::string& id) {
    if (MPLeaderboardCacheData* cache = Cache()) {
        cache->SetRewardRequested(id);
    }
}

bool MPLeaderboardAdapter::HasRewardCollected(const std::string& id) {
    MPLeaderboardCacheData* cache = Cache();
    return cache != nullptr && cache->HasRewardCollected(id);
}

void MPLeaderboardAdapter::SetRewardCollected(const std::string& id) {
    if (MPLeaderboardCacheData* cache = Cache()) {
        cache->SetRewardCollected(id);
    }
}

bool MPLeaderboardAdapter::HasRewardData(const std::string& id) {
    MPLeaderboardCacheData* cache = Cache();
    return cache != nullptr && cache->HasRewardData(id);
}

void MPLeaderboardAdapter::AddRewardData(const std::string& jsonData) {
    MPLeaderboardCacheData* cache = Cache();
    if (cache == nullptr) {
        return;
    }
    json::JsonResult<json::Tree> tree = json::ParseTree(jsonData);
    if (!tree.ok() || !tree.value().is_object()) {
        BaaSManager::Instance()->Logger().LogError(
            "MPLeaderboardAdapter->AddRewardData: the data is not an object");
        return;
    }
    // A missing "list" is accepted silently, while a "list" of another type is logged. Both leave
    // the cache as it was.
    auto list = tree.value().find("list");
    if (list == tree.value().end()) {
        return;
    }
    if (!list->is_array()) {
        BaaSManager::Instance()->Logger().LogError(
            "MPLeaderboardAdapter->AddRewardData: \"list\" is not an array");
        return;
    }
    std::vector<MPRankRewardData> rewards;
    for (const json::Tree& item : *list) {
        json::JsonResult<MPRankRewardData> reward = json::FromTree<MPRankRewardData>(item);
        // A record without a contest_id is dropped as well, even if it parses. One bad record does
        // not stop the ones after it.
        if (!reward.ok() || reward.value().contest_id.empty()) {
            BaaSManager::Instance()->Logger().LogError(
                "MPLeaderboardAdapter->AddRewardData: a reward record was skipped: " +
                (reward.ok() ? std::string("no contest_id") : reward.error().ToString()));
            continue;
        }
        rewards.push_back(std::move(reward.value()));
    }
    // Inserting the whole block at once keeps its order; pushing records to the front one by one
    // would reverse it. With C cached and A, B received, the list becomes A, B, C. Records are not
    // compared with those already cached, so a repeated one appears twice.
    cache->rewardDataList.insert(cache->rewardDataList.begin(), rewards.begin(), rewards.end());
}

} // namespace online
