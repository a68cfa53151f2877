#pragma once
// FCLeaderBoardData: the wardrobe and closet leaderboards of the player on the contest server. The
// fashion-contest module creates one when it sets up its data cache and owns it.
// SyncWardrobeLeaderboard keeps the player's closet score on "top_closet" up to date: after the
// cloud-save start-up, for a player in the contest with at least one entry, when the purchases
// changed and the wardrobe score rose, it stores the wardrobe's ids with the profile and writes the
// score. The score is the client's word (computed from local records); the contest server decides
// what it accepts. ClearErrorLeaderboard, once per installation, sets the closet score of a player
// without an entry back to 0. Main thread only.

#include "runtime/async/Task.h"

#include <cstdint>
#include <memory>

namespace online {

class FCLeaderBoardData {
public:
    // The stored preference that marks the one-time clean-up done (key and value alike).
    static constexpr const char* kClearErrorKey = "ClearErrorLeaderboard";

    // The one-time clean-up of a closet score written for a player without an entry: after the
    // cloud-save start-up, unless already done, it looks up the player's own entries (at most 1); a
    // player with one only gets the marker, a player without one gets a score of 0 and the marker
    // once that write went through. A failed look-up or write leaves the marker unset, so the next
    // start tries again. Started without waiting at every cache set-up.
    async::Task<void> ClearErrorLeaderboard();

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
    std::shared_ptr<SyncState> _sync = std::make_shared<SyncState>();
};

} // namespace online
