#pragma once
// GameStoreItemConfigData: how the store's rows map to the design table "IAPLinked" and to the gem
// pack store items: row kinds and numbers to price entries and icon sprites, gem pack ids to rows.
// Also the one check every resource name built from design or backend data passes before it is
// looked up. Stateless; static functions only.

#include "game/core/GameIAPLinkedGLD.h"
#include "game/core/StoreRewardType.h"
#include "studio/core/store/MirraStoreID.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

class GameStoreItemConfigData {
public:
    // "Gems0{n}", "Energy0{n}", "Coins0{n}"; empty for None.
    static std::string GetIconPath(StoreRewardType type, int n);
    // Entry `index` (0-based) of the kind's section ("USD-GEMS", "GEMS-Energy", "GEMS-COINS"); none
    // for None, a missing row or no table.
    static std::optional<StorePriceKeyValue> GetPriceData(StoreRewardType type, int index);
    // Diamond for GemsPack1..6, else None.
    static StoreRewardType GetStoreRewardType(studio::MirraStoreID storeID);
    // 0..5 for GemsPack1..6, else -1.
    static int GetStoreGemsIndex(studio::MirraStoreID storeID);
    static std::string GetIconPath(studio::MirraStoreID storeID);
    static std::optional<StorePriceKeyValue> GetPriceData(studio::MirraStoreID storeID);
    // The gem pack bought by gem row `rank` (0-based), or None beyond the six packs.
    static studio::MirraStoreID GemsPackOfRank(int rank);

    // A name taken from design or backend data may only name a shipped resource: empty names and
    // names with '/', '\\', ".." or control characters are refused (logged with `where`).
    static bool IsSafeResourceName(std::string_view name, const char* where);
};

} // namespace game
