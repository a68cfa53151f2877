/*
 * Writes the player's closet score through two coroutines that first wait for the cloud-save
 * start-up and then look up whether the player has an entry. The sync compares against numbers
 * held in memory, while the clean-up relies on a stored marker that outlasts the run. Both record
 * success only after the server answered with status 0, so a failed write is tried again by a
 * later call. Exceptions from the look-up and the score write are caught and logged here.
 */
#include "online/contest/game/FCLeaderBoardData.h"

#include "online/client/BaaSManager.h"
#include "online/client/BaaSWaiter.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "online/contest/game/FCNakamaKey.h"
#include "online/contest/game/MPLeaderboardBridge.h"
#include "online/contest/game/MPProfileBridge.h"
#include "online/save/module/BaaSSaveManager.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/prefs/PlayerPrefs.h"

#include <exception>
#include <string>
#include <vector>

namespace online {

namespace {

// Reads everything afresh on each call, since it also serves as the condition that the coroutines
// wait on.
bool FCLeaderBoardDataStartUpCompleted() {
    BaaSSaveManager* save = BaaSSaveManager::Instance();
    // Without a cloud save installed the start-up never runs; it counts as done.
    return save == nullptr || save->Adapter() == nullptr || save->StartUpStatus() == StartUpStatus::Completed;
}

} // namespace

void FCLeaderBoardData::Clear() {
    // Resets the shared record in place and does not replace it, so a sync already running sees
    // the reset too.
    _sync->purchasedCount = 0;
    _sync->wardrobeScore = 0;
    _sync->hasOutfitUsedData = false;
}

async::Task<void> FCLeaderBoardData::SyncWardrobeLeaderboard() {
    // The static coroutine gets its own shared pointer and no access to this object, which may be
    // destroyed while it waits.
    return Sync(_sync);
}

async::Task<void> FCLeaderBoardData::Sync(std::shared_ptr<SyncState> state) {
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        co_return;
    }
    if (!FCLeaderBoardDataStartUpCompleted()) {
        co_await BaaSWaiter::WaitUntilForFuncAsync(BaaSWaiter::Condition(&FCLeaderBoardDataStartUpCompleted));
    }
    // Fetched and tested after the wait, because the bridge, the switch and the forget-me state
    // can change in the meantime.
    BaaSMPBridge* bridge = BaaSMPBridge::Instance();
    if (bridge == nullptr || !bridge->ABTestData().ABTestEnable || BaaSSaveManager::IsForgetMe()) {
        co_return;
    }
    const int purchased = bridge->SupportAdapter().GetPurchasedClothesCount();
    // Any difference counts, a lower number too. The count starts at 0, so a player without
    // purchases ends here.
    if (purchased == state->purchasedCount) {
        co_return;
    }
    const std::int64_t score = bridge->SupportAdapter().GetWardrobeScore();
    // After a synced score of 500, both 500 and 480 stop here. The purchase count is not recorded
    // then, so the next call computes the score again.
    if (score <= 0 || score <= state->wardrobeScore) {
        co_return;
    }
    const std::string ownId = FCNakamaKey::UserID();
    try {
        // Once an entry was found the look-up is skipped until Clear. One result is enough, as
        // only its existence matters.
        if (!state->hasOutfitUsedData) {
            std::shared_ptr<PlayerOutfitData> record = bridge->OutfitDataCache().GetOutfitData(ownId);
            std::shared_ptr<std::vector<std::string>> used;
            if (record && record->usedData) {
                used = co_await record->usedData->RequestAsync(ownId, 1);
            }
            // A player without an entry has no closet score.
            if (!used || used->empty()) {
                co_return;
            }
            state->hasOutfitUsedData = true;
        }
        // The wardrobe write is not waited for.
        bridge->ProfileBridge().WriteWardrobeDataAsync(
            FashionContestWardrobeData{bridge->SupportAdapter().GetClothesIDs()});
        std::shared_ptr<MPLeaderboardWriteResult> result =
            co_await bridge->LeaderboardBridge().WriteTopCloseScore(score);
        if (result && result->Status == 0) {
            // Stores the count read before the waits, so a purchase made during the write still
            // differs at the next sync.
            state->purchasedCount = purchased;
            state->wardrobeScore = score;
        }
    } catch (const std::exception& error) {
        BaaSManager::Instance()->Logger().LogError(
            std::string("FCLeaderBoardData->SyncWardrobeLeaderboard: failed: ") + error.what());
    }
}

async::Task<void> FCLeaderBoardData::ClearErrorLeaderboard() {
    if (!FCLeaderBoardDataStartUpCompleted()) {
        co_await BaaSWaiter::WaitUntilForFuncAsync(BaaSWaiter::Condition(&FCLeaderBoardDataStartUpCompleted));
    }
    // A missing or different value means the clean-up is still to be done.
    if (engine::PlayerPrefs::GetString(kClearErrorKey) == kClearErrorKey) {
        co_return;
    }
    BaaSMPBridge* bridge = BaaSMPBridge::Instance();
    if (bridge == nullptr) {
        co_return;
    }
    const std::string ownId = FCNakamaKey::UserID();
    try {
        std::shared_ptr<PlayerOutfitData> record = bridge->OutfitDataCache().GetOutfitData(ownId);
        std::shared_ptr<std::vector<std::string>> used;
        if (record && record->usedData) {
            used = co_await record->usedData->RequestAsync(ownId, 1);
        }
        // Null and empty differ: null means there is no answer, also when the record or its
        // usedData is missing, while an empty list is the answer that the player has no entry.
        // Only the empty list may lead to writing 0; treating null alike could wipe a valid score.
        if (!used) {
            // The look-up failed: the clean-up runs again at the next start.
            co_return;
        }
        // The score belongs to a player with an entry, so it stays untouched and only the marker
        // is set.
        if (!used->empty()) {
            engine::PlayerPrefs::SetString(kClearErrorKey, kClearErrorKey);
            co_return;
        }
        std::shared_ptr<MPLeaderboardWriteResult> result =
            co_await bridge->LeaderboardBridge().WriteTopCloseScore(0);
        // The marker waits for status 0; set any earlier, a failed write would never be repeated.
        if (result && result->Status == 0) {
            engine::PlayerPrefs::SetString(kClearErrorKey, kClearErrorKey);
        } else {
            BaaSManager::Instance()->Logger().LogWarning(
                "FCLeaderBoardData->ClearErrorLeaderboard: the closet score of 0 was not written; the "
                "clean-up runs "
                "again at the next start");
        }
    } catch (const std::exception& error) {
        BaaSManager::Instance()->Logger().LogError(
            std::string("FCLeaderBoardData->ClearErrorLeaderboard: failed: ") + error.what());
    }
}

} // namespace online
