#pragma once
// FCLeaderBoardData: the wardrobe and closet leaderboards of the player on the contest server. The
// fashion-contest module creates one when it sets up its data cache and owns it.
// SyncWardrobeLeaderboard keeps the player's closet score on "top_closet" up to date: after the
// cloud-save start-up, for a player in the contest with at least one entry, when the purchases
// changed and the wardrobe score rose, it stores the wardrobe's ids with the profile and writes the
// score. The score is the client's word (computed from local records); the contest server decides
// what it accepts. Until the contest server client exists the clean-up of broken leaderboard
// records has nothing to reach and only counts its runs. Main thread only.

#include "runtime/async/Task.h"

#include <cstdint>
#include <memory>

namespace online {

class FCLeaderBoardData {
public:
    // Removes the player's leaderboard records the server holds in a broken form.
    void ClearErrorLeaderboard() { ++_clearRuns; }
    int ClearRuns() const { return _clearRuns; }

    // Back to nothing synced (the next sync writes again).
    void Clear();
    // Started without waiting by its callers; it may wait for the cloud-save start-up. Ends at once
    // without network, outside the contest, when nothing changed or for a player without an entry.
    async::Task<void> SyncWardrobeLeaderboard();

    int PurchasedCount() const { return _sync->purchasedCount; }
    std::int64_t WardrobeScore() const { return _sync->wardrobeScore; }
    bool HasOutfitUsedData() const { return _sync->hasOutfitUsedData; }

private:
    // What was last synced; shared with a running sync, which may outlive this object.
    struct SyncState {
        int purchasedCount = 0;
        std::int64_t wardrobeScore = 0;
        bool hasOutfitUsedData = false;
    };
    static async::Task<void> Sync(std::shared_ptr<SyncState> state);

    int _clearRuns = 0;
    std::shared_ptr<SyncState> _sync = std::make_shared<SyncState>();
};

} // namespace online
