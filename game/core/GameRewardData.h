#pragma once
// GameRewardData: one reward bundle, what the game hands out at one moment (currencies, experience,
// skill points, goods, clothing won for coins or gems, and what the event unlocked). Bundles are
// filled from reward texts of the design tables and the live-operations backend and granted in one
// call by the goods inventory (GameGoodsControl). A plain value: whoever builds one owns it.
//
// Reward text: entries separated by ";", each "name,amount,chance" (the chance a percentage, "%"
// allowed, needed only when chances are rolled). Reward texts are outside input (downloaded tables,
// backend packs): a malformed entry or one with a negative amount is logged and skipped, so a
// bundle never takes anything away.

#include "framework/core/collections/Pair.h"
#include "game/core/ClothesData.h"
#include "game/core/BuildingType.h"
#include "game/core/StoreRewardType.h"
#include "runtime/base/OrderedMap.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class GameRewardData {
public:
    // The last reward text given to SetRewerdContent.
    std::string rewardContent;
    // Amounts by reward key ("Coin", "Gem", "Energy", "XP", skills), goods name or item key, in the
    // order they were added.
    base::OrderedMap<std::string, int> rewardDic;
    // Clothing won that normally costs coins, and that normally costs gems.
    std::vector<ClothesDataPtr> gainCoinClotheData;
    std::vector<ClothesDataPtr> gainDiamondClotheData;
    // What the event unlocked; shown by the reward popups, never granted.
    std::vector<ClothesDataPtr> unlockClotheData;
    std::vector<BuildingType> unlockBuildings;

    // Keeps the text and adds its entries. The first entry of a name wins, also across calls. When
    // rolling, an entry with an amount of at least 1 is added when its chance is at least a draw of
    // 1..100 from the engine's random source (one draw per such entry, in text order).
    void SetRewerdContent(const std::string& text, bool rollChances = true);

    // The amount under the key, 0 when absent.
    int GetRewardCount(const std::string& key) const;

    // "Gem" is Diamond, "Energy" energy, "Coin" Coin; anything else None.
    static StoreRewardType GetRewardType(const std::string& key);
    // The key is "Gem", "Energy" or "Coin".
    static bool IsCurrency(const std::string& key);

    // No clothing won and exactly one entry, a currency (the unlock lists are not looked at).
    bool IsOnlyCurrency() const;
    // The first entry as (its currency kind, its amount); none when there is no entry.
    std::optional<fw::Pair<StoreRewardType, int>> GetOnlyCurrencyData() const;
};

} // namespace game
