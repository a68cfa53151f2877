/*
 * Reads the text cells of one design table into pack prices, waiting-time bands and currency
 * ratios. The pack lookups go through FromPacks and the time lookup fills its own band list; both
 * parse their section on first use and then answer from memory. An empty container means "not read
 * yet", which is how OnTableReplaced forces a fresh read. Ratios are not kept: GetMoneyChangeValue
 * reads its cell on each call, and BuyCoins builds its gem price on that.
 */
#include "game/core/GameIAPLinkedGLD.h"

#include "game/core/GameAssetsControl.h"
#include "game/core/GameGLDDefine.h"
#include "runtime/base/FormatException.h"
#include "runtime/base/Number.h"
#include "runtime/engine/core/Debug.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {

// A pack row's count and price; none for a cell that is not a number (an empty one included) or a
// negative count.
std::optional<StorePriceKeyValue> ReadPackRow(const std::string& count, std::string price, bool money) {
    // A money price such as "$4.99" becomes "4.99" before parsing. Gem prices are read with money
    // false, so a '$' in them stays in the text.
    if (money) {
        price.erase(std::remove(price.begin(), price.end(), '$'), price.end());
    }
    StorePriceKeyValue row;
    // A count of 0 is accepted; only negative or unreadable counts drop the row.
    if (!base::TryParseInt(count, row.RewardsCount) || row.RewardsCount < 0) {
        return std::nullopt;
    }
    // FloatParse reports bad text by throwing, unlike TryParseInt. Catching it here keeps one bad
    // price from ending the row loop in FromPacks.
    try {
        row.Price = ComParse::FloatParse(price);
    } catch (const base::FormatException&) {
        return std::nullopt;
    }
    return row;
}

} // namespace

// A derived container added to this class must be cleared here too, or its lookups go on answering
// from the replaced table.
void GameIAPLinkedGLD::OnTableReplaced() {
    StoreBuyGemsDic.clear();
    StoreBuyEnergyDic.clear();
    StoreBuyCoinDic.clear();
    _timeToGemsDic.clear();
}

// The map passed in is both cache and result. If the section is missing or none of its rows can be
// read, the map stays empty, and the next lookup reads and logs again.
std::optional<StorePriceKeyValue> GameIAPLinkedGLD::FromPacks(std::map<int, StorePriceKeyValue>& packs,
                                                              const char* section, bool money,
                                                              int packIndex) {
    if (packs.empty()) {
        // The start row itself is pack 0 here, while the bands of the time section begin two rows
        // after its start. The pack rows end at the first empty cell in column 1.
        const int s = GetStartIndexByName(section);
        if (s < 0) {
            engine::Debug::LogError("GLD 错误 找不到指定的物品类型-1");
            return std::nullopt;
        }
        // Each row on its own: a broken row is left out, the others are sold.
        for (int i = 0; !CellOrEmpty(s + i, 1).empty(); ++i) {
            const std::string count = CellOrEmpty(s + i, 3);
            const std::string price = CellOrEmpty(s + i, 2);
            if (std::optional<StorePriceKeyValue> row = ReadPackRow(count, price, money)) {
                // The key is the row's offset, not a running count: if row 1 of rows 0, 1 and 2 is
                // broken, the keys are 0 and 2, and pack 2 still gets its own price.
                packs[i] = *row;
            } else {
                engine::Debug::LogError("GLD 错误 " + resourcesPath() + " " + section + " row " +
                                        std::to_string(i + 1) + " (line " + std::to_string(s + i) +
                                        ") has no readable count or price (\"" + count + "\", \"" + price +
                                        "\"); the pack is not sold");
            }
        }
    }
    // Uses find because operator[] would add a free, empty pack for an unknown index.
    auto it = packs.find(packIndex);
    return it == packs.end() ? std::nullopt : std::optional<StorePriceKeyValue>(it->second);
}

std::optional<StorePriceKeyValue> GameIAPLinkedGLD::GetStoreBuyGemsPrice(int packIndex) {
    return FromPacks(StoreBuyGemsDic, "USD-GEMS", true, packIndex);
}

std::optional<StorePriceKeyValue> GameIAPLinkedGLD::GetStoreBuyEnergyPrice(int packIndex) {
    return FromPacks(StoreBuyEnergyDic, "GEMS-Energy", false, packIndex);
}

std::optional<StorePriceKeyValue> GameIAPLinkedGLD::GetStoreBuyCoinPrice(int packIndex) {
    return FromPacks(StoreBuyCoinDic, "GEMS-COINS", false, packIndex);
}

std::optional<StorePriceKeyValue> GameIAPLinkedGLD::GetStoreBuyGemsPriceByStoreId(int storeId) {
    const int index = GetStoreGemsIndex(storeId);
    return index < 0 ? std::nullopt : GetStoreBuyGemsPrice(index);
}

int GameIAPLinkedGLD::GetStoreGemsIndex(int storeId) {
    // Store id 12 gives index 2; 9 and 16 give -1, which GetStoreBuyGemsPriceByStoreId turns into
    // no pack.
    return storeId >= 10 && storeId <= 15 ? storeId - 10 : -1;
}

int GameIAPLinkedGLD::GetGemsNumByTime(int seconds) {
    if (_timeToGemsDic.empty()) {
        const int s = GetStartIndexByName("Time to gems ratio");
        if (s < 0) {
            engine::Debug::LogError("GLD 错误 找不到指定的物品类型-1");
            return 0;
        }
        const int e = GetEndIndex(s + 2, 0);
        for (int r = s + 2; r <= e; ++r) {
            const std::string low = CellOrEmpty(r, 0);
            TimeToGems band;
            bool read = true;
            // Only the section's last row may be open-ended, marked by '+' in its first cell. Its
            // upper bound is then the largest int and column 1 is not read.
            if (r == e && low.find('+') != std::string::npos) {
                try {
                    band.RangeMin = GameAssetsControl::ParseToMinInt(low);
                } catch (const base::FormatException&) {
                    // Recorded rather than returned, so this failure ends in the same log line and
                    // skip as the other unreadable cells.
                    read = false;
                }
                band.RangeMax = std::numeric_limits<int>::max();
            } else {
                read = base::TryParseInt(low, band.RangeMin) &&
                       base::TryParseInt(CellOrEmpty(r, 1), band.RangeMax);
            }
            if (!read || !base::TryParseInt(CellOrEmpty(r, 2), band.GemsNum)) {
                engine::Debug::LogError("GLD 错误 " + resourcesPath() + " Time to gems ratio line " +
                                        std::to_string(r) + " is not a band of numbers; it is left out");
                continue;
            }
            _timeToGemsDic.push_back(band);
        }
    }
    // Bands are tried in table order and both bounds count. With 0-60 costing 1 and 60-300 costing
    // 5, a wait of 60 seconds costs 1.
    for (const auto& band : _timeToGemsDic) {
        if (band.InRange(seconds)) {
            return band.GemsNum;
        }
    }
    return 0;
}

float GameIAPLinkedGLD::GetMoneyChangeValue(MoneyChangeType type) {
    int row = 0;
    int column = 0;
    // Offsets are counted from the section's start row: row 1 holds the gem ratios and row 3 the
    // coin ratio, column 2 is energy and column 3 is coins.
    switch (type) {
    case MoneyChangeType::diamondToCoin:
        row = 1, column = 3;
        break;
    case MoneyChangeType::diamondToEnergy:
        row = 1, column = 2;
        break;
    case MoneyChangeType::coinToEnergy:
        row = 3, column = 2;
        break;
    default:
        return 0.0f;
    }
    const int s = GetStartIndexByName("Currency-Ratio");
    if (s < 0) {
        return 0.0f;
    }
    const std::string text = CellOrEmpty(s + row, column);
    float value = 0.0f;
    if (text.empty() || !base::TryParseFloat(text, value)) {
        engine::Debug::LogError("GLD 错误 Currency-Ratio row " + std::to_string(s + row) + " has no ratio");
        return 0.0f;
    }
    return value;
}

void GameIAPLinkedGLD::BuyCoins(int coinsNeeded, int& coins, int& gems) {
    if (coinsNeeded < 1) {
        coins = 0;
        gems = 0;
        return;
    }
    coins = coinsNeeded;
    // With a ratio of 100 coins per gem, 250 coins cost ceil(2.5) = 3 gems, and coins stays 250
    // rather than growing to 300.
    const float ratio = GetMoneyChangeValue(MoneyChangeType::diamondToCoin);
    // Without a usable ratio the price is the largest int, so a missing cell cannot make coins
    // cheap; a negative ratio would otherwise end at the 1 gem minimum below.
    const double price = ratio > 0.0f ? std::ceil(static_cast<double>(coinsNeeded) / ratio)
                                      : static_cast<double>(std::numeric_limits<int>::max());
    // Clamped while still a double, because converting a value beyond the int range is undefined.
    gems = static_cast<int>(std::clamp(price, 1.0, static_cast<double>(std::numeric_limits<int>::max())));
}

} // namespace game
