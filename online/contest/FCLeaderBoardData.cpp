/*
 * Sends the player's closet score to the contest server when it has risen since the last accepted
 * write. Cheap local checks come first, then a look-up of the player's used entries, then the
 * write. The synced values sit in a block that the static coroutine holds by shared_ptr, so a run
 * can go on after its owner is gone.
 */
#include "online/contest/FCLeaderBoardData.h"

#include "online/client/BaaSWaiter.h"
#include "online/contest/BaaSMPBridge.h"
#include "online/contest/FCNakamaKey.h"
#include "online/contest/MPLeaderboardBridge.h"
#include "online/contest/MPProfileBridge.h"
#include "online/save/module/BaaSSaveManager.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"

#include <exception>
#include <string>
#include <vector>

namespace online {

namespace {

bool StartUpCompleted() {
    BaaSSaveManager* save = BaaSSaveManager::Instance();
    // Without a cloud save installed the start-up never runs; it counts as done.
    return save == nullptr || save->Adapter() == nullptr || save->StartUpStatus() == StartUpStatus::Completed;
}

} // namespace

void FCLeaderBoardData::Clear() {
    _sync->purchasedCount = 0;
    _sync->wardrobeScore = 0;
    _sync->hasOutfitUsedData = false;
}

async::Task<void> FCLeaderBoardData::SyncWardrobeLeaderboard() { return Sync(_sync); }

async::Task<void> FCLeaderBoardData::Sync(std::shared_ptr<SyncState> state) {
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        co_return;
    }
    if (!StartUpCompleted()) {
        co_await BaaSWaiter::WaitUntilForFuncAsync([] { return StartUpCompleted(); });
    }
    BaaSMPBridge* bridge = BaaSMPBridge::Instance();
    // Read after the start-up wait, so the bridge and the switch are those in force once the save
    // has settled.
    if (bridge == nullptr || !bridge->ABTestData().ABTestEnable || BaaSSaveManager::IsForgetMe()) {
        co_return;
    }
    const int purchased = bridge->SupportAdapter().GetPurchasedClothesCount();
    // A fresh or cleared state holds 0, so a player without purchases also ends here.
    if (purchased == state->purchasedCount) {
        co_return;
    }
    const std::int64_t score = bridge->SupportAdapter().GetWardrobeScore();
    // A stop here leaves the stored count alone: after a sync at 12 purchases and score 300, 13
    // purchases still at 300 stop here, and 13 passes the count check again next time.
    if (score <= 0 || score <= state->wardrobeScore) {
        co_return;
    }
    const std::string ownId = FCNakamaKey::UserID();
    try {
        if (!state->hasOutfitUsedData) {
            std::shared_ptr<PlayerOutfitData> record = bridge->OutfitDataCache().GetOutfitData(ownId);
            std::shared_ptr<std::vector<std::string>> used;
            if (record && record->usedData) {
                used = co_await record->usedData->RequestAsync(ownId, 1);
            }
            // A player without an entry has no closet score.
            if (!used || used->empty()) {
                // The flag stays false, so the next call asks again.
                co_return;
            }
            state->hasOutfitUsedData = true;
        }
        // The wardrobe write is not waited for.
        bridge->ProfileBridge().WriteWardrobeDataAsync(FashionContestWardrobeData{bridge->SupportAdapter().GetClothesIDs()});
        std::shared_ptr<MPLeaderboardWriteResult> result = co_await bridge->LeaderboardBridge().WriteTopCloseScore(score);
        // A null result or another status leaves both values as they were, so a later call repeats
        // the write.
        if (result && result->Status == 0) {
            state->purchasedCount = purchased;
            state->wardrobeScore = score;
        }
    } catch (const std::exception& error) {
        engine::Debug::LogWarning(std::string("FCLeaderBoardData.SyncWardrobeLeaderboard failed: ") + error.what());
    }
}

} // namespace online
