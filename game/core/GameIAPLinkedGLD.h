#pragma once
// GameIAPLinkedGLD: the store-price table "IAPLinked": the gem packs with their money prices, the
// gem prices of energy and coin packs, the gem cost of skipping waiting time and the exchange
// ratios between gems, coins and energy. Owned by the design-data registry; the derived maps are
// built on first use and dropped when the table is reloaded.

#include "game/core/GameGLDBase.h"

#include <map>
#include <optional>
#include <vector>

namespace game {

struct StorePriceKeyValue {
    int RewardsCount = 0; // gems, energy or coins received
    float Price = 0.0f;   // money or gems paid
};

// A waiting-time band: seconds in [RangeMin, RangeMax] cost GemsNum gems.
struct TimeToGems {
    int RangeMin = 0;
    int RangeMax = 0;
    int GemsNum = 0;
    bool InRange(int seconds) const { return seconds >= RangeMin && seconds <= RangeMax; }
};

enum class MoneyChangeType { diamondToTime = 1, diamondToCoin = 2, diamondToEnergy = 3, coinToEnergy = 4 };

class GameIAPLinkedGLD : public GameGLDBase {
public:
    std::string resourcesPath() const override { return "IAPLinked"; }
    std::vector<std::string> RequiredSections() const override {
        return {"USD-GEMS", "GEMS-Energy", "GEMS-COINS", "Time to gems ratio", "Currency-Ratio"};
    }

    // The pack of that index, or none.
    std::optional<StorePriceKeyValue> GetStoreBuyGemsPrice(int packIndex);
    std::optional<StorePriceKeyValue> GetStoreBuyEnergyPrice(int packIndex);
    std::optional<StorePriceKeyValue> GetStoreBuyCoinPrice(int packIndex);
    // The gem pack of a store id (GemsPack1..6 = 10..15), or none.
    std::optional<StorePriceKeyValue> GetStoreBuyGemsPriceByStoreId(int storeId);
    // The pack index of a gem pack store id, else -1.
    static int GetStoreGemsIndex(int storeId);
    // The gems of the first waiting-time band holding the seconds, else 0.
    int GetGemsNumByTime(int seconds);
    // A ratio of "Currency-Ratio"; 0 for diamondToTime, other values, or a missing or short section.
    float GetMoneyChangeValue(MoneyChangeType type);
    // Coins needed -> coins bought and their gem price (0 and 0 for fewer than 1 coin).
    void BuyCoins(int coinsNeeded, int& coins, int& gems);

protected:
    void OnTableReplaced() override;

private:
    std::optional<StorePriceKeyValue> FromPacks(std::map<int, StorePriceKeyValue>& packs, const char* section,
                                                bool money, int packIndex);

    std::map<int, StorePriceKeyValue> StoreBuyGemsDic;
    std::map<int, StorePriceKeyValue> StoreBuyEnergyDic;
    std::map<int, StorePriceKeyValue> StoreBuyCoinDic;
    std::vector<TimeToGems> _timeToGemsDic;
};

} // namespace game
