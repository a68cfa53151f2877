/*
 * Maps the contest module's adapter calls onto the game's helpers, mostly by handing them straight
 * on to FCNakamaKey, GameVotingUtil or the texture store. GetTexture has logic of its own: it
 * resolves the address, then gives the store a request whose callbacks share one flag, so that the
 * first outcome answers the caller and later ones are ignored.
 */
#include "online/contest/game/BaaSMPAdapter.h"

#include "game/core/TextureStore.h"
#include "online/client/BaaSManager.h"
#include "online/contest/game/BaasMPServerUtil.h"
#include "online/contest/game/FCNakamaKey.h"
#include "online/contest/game/GameContestAdapter.h"
#include "online/contest/game/GameVotingUtil.h"
#include "online/contest/game/MPLeaderboardAdapter.h"
#include "online/contest/game/MPProfileAdapter.h"

#include <stdexcept>

namespace online {

BaaSMPAdapter::BaaSMPAdapter()
    : _contestAdapter(std::make_shared<GameContestAdapter>()),
      _leaderboardAdapter(std::make_shared<MPLeaderboardAdapter>()),
      _profileAdapter(std::make_shared<MPProfileAdapter>()) {}

std::string BaaSMPAdapter::GetRpcName(MPRpcId rpcId) {
    switch (rpcId) {
    case MPRpcId::GetVotingWorkPair: return FCNakamaKey::mp_get_voting_work_pair();
    case MPRpcId::SubmitVotingResult: return FCNakamaKey::mp_vote();
    case MPRpcId::GetOpenContest: return FCNakamaKey::mp_get_opened_contests();
    case MPRpcId::GetNextContestTime: return FCNakamaKey::mp_get_next_contest_time();
    case MPRpcId::GetHasParticilated: return FCNakamaKey::mp_has_participated_contests();
    case MPRpcId::SubmitContest: return FCNakamaKey::mp_submit_work();
    case MPRpcId::GetLastContest: return FCNakamaKey::mp_get_last_contest();
    case MPRpcId::GetFinishedContest: return FCNakamaKey::mp_get_finished_contests();
    case MPRpcId::GetContestsRewards: return FCNakamaKey::mp_get_my_contests_rewards();
    }
    // Reached only by a value that has no case above; a cast 99, for instance, gives the text
    // "rpcId: 99".
    throw std::out_of_range("rpcId: " + std::to_string(static_cast<int>(rpcId)));
}

std::shared_ptr<IVotingWorkPair> BaaSMPAdapter::ParseVotingWorkPair(const std::string& dataJson) {
    return GameVotingUtil::ParseWorkPair(dataJson);
}

std::string BaaSMPAdapter::GenerateVotingResultPayload(const std::shared_ptr<IVotingWorkPair>& workPair,
                                                       const std::string& likedWorkId) {
    return GameVotingUtil::GenerateResultPayload(workPair, likedWorkId);
}

std::shared_ptr<IVotingWorkData> BaaSMPAdapter::ParseVotingWorkStorageData(
    const std::shared_ptr<IServerStorageData>& storageData) {
    return GameVotingUtil::ParseWorkStorageData(storageData);
}

ServerStorageIds BaaSMPAdapter::GenerateVotingWorkPairStorageIds(const std::shared_ptr<IVotingWorkPair>& workPair) {
    return GameVotingUtil::GenerateWorkPairStorageIds(workPair);
}

std::shared_ptr<IServerStorageData> BaaSMPAdapter::GenerateVotingLikedWorkStorageData(
    const std::shared_ptr<IVotingWorkPair>& workPair, const std::string& likedWorkId) {
    return GameVotingUtil::GenerateLikedWorkStorageData(workPair, likedWorkId);
}

// Both ids are taken by value and moved on, so the task does not depend on the caller's strings
// staying alive.
async::Task<bool> BaaSMPAdapter::OverwriteVotingLikedHistory(std::string workID, std::string likedID) {
    return GameVotingUtil::OverwriteVotingLikedHistory(std::move(workID), std::move(likedID));
}

void BaaSMPAdapter::GetTexture(const std::string& url, TextureAction onSuccess, ErrorAction onError) {
    // Exactly one onSuccess per call, whatever happens below.
    auto answered = std::make_shared<bool>(false);
    // The flag is set before the callbacks run, so a second failure raised from inside them, or
    // later by the request's end, returns at once. The lambda holds the flag and the callbacks by
    // copy because the request can outlive this call.
    auto fail = [answered, onSuccess, onError](const std::string& error) {
        if (*answered) {
            return;
        }
        *answered = true;
        if (onSuccess) {
            onSuccess(engine::Ref<engine::Texture2D>());
        }
        if (onError) {
            onError(error);
        }
    };
    const std::string address = BaasMPServerUtil::GetSafeDownloadPath(url);
    game::TextureStore* store = game::TextureStore::Instance();
    // This failure is answered before GetTexture returns, so callers must be ready for their
    // callbacks to run inside the call.
    if (address.empty() || store == nullptr) {
        const std::string error = address.empty() ? "refused image address" : "no texture store";
        BaaSManager::Instance()->Logger().LogError("BaaSMPAdapter->GetTexture: " + error);
        fail(error);
        return;
    }
    auto request = std::make_shared<game::TextureDownloadRequestData>();
    request->url = address;
    request->onSuccess = [answered, onSuccess, fail](engine::Texture2D* texture) {
        // A null texture counts as a failure: the caller gets an empty reference first and then
        // the error text.
        if (texture == nullptr) {
            fail("no texture");
            return;
        }
        if (*answered) {
            // A texture that arrives after the answer has no receiver, so it is destroyed here;
            // otherwise it would stay in memory.
            engine::Object::Destroy(texture);
            return;
        }
        *answered = true;
        if (onSuccess) {
            onSuccess(engine::Ref<engine::Texture2D>(texture));
        }
    };
    // The same guarded lambda serves here, so an error reported after a delivered texture does not
    // reach the caller.
    request->onError = fail;
    // A request that ends without either answer (the store dropped it) still gets its one answer.
    request->endAction = [fail](const std::string&) { fail("the image request ended without an image"); };
    // All callbacks are in place before this call, so an answer given from inside Get finds them.
    store->Get(request);
}

void BaaSMPAdapter::SaveTexture(const std::string& url, const std::vector<std::uint8_t>& bytes) {
    // Without a store the bytes are dropped and nothing is logged.
    if (game::TextureStore* store = game::TextureStore::Instance()) {
        store->SaveTexture(url, bytes);
    }
}

} // namespace online
