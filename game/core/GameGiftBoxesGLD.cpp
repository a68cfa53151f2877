/*
 * Turns the sections of the gift table into rewards, and fills rewards with clothes and buildings.
 * A section is found by its title, a row in it by the level band, and the chosen cell's text is
 * read into a GameRewardData. Fashion and competition boxes first roll for a prize size, which
 * then serves as the column of the content section. A missing section or an unreadable number ends
 * in an empty reward or no gift, not in an exception. The item methods add to a reward that the
 * caller already holds.
 */
#include "game/core/GameGiftBoxesGLD.h"

#include "framework/data/IGameDB.h"
#include "game/core/ABTestControl.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameDressStateModel.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameUpgradesGLD.h"
#include "game/core/IBuildingRecords.h"
#include "game/core/MWAnalyticsRemoteConfig.h"
#include "runtime/base/FormatException.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Random.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

namespace {

// These titles are lookup keys and go to GetStartIndexByName exactly as written, including the
// space at the end of this one.
constexpr const char* kTruck = "Truck - chance to get currency ";
constexpr const char* kLevelUp = "Level up gifts - chance to get currency";
constexpr const char* kDaily = "Daily gift - chance for each currency";
constexpr const char* kFashionChance = "Fashion mission chance to get gift box";
constexpr const char* kFashionContent = "Chance to get a currency in a fashion gift box";
constexpr const char* kCompetitionChance = "Competition chance to get gift box";
constexpr const char* kCompetitionContent = "Chance to get a currency in a competition gift box";

void LogTableError(const std::string& what) {
    engine::Debug::LogError("GameGiftBoxesGLD->" + what);
}

} // namespace

int GameGiftBoxesGLD::PlayerLevel() {
    // The record needs the game database; without one a new player's level stands in.
    if (!studio::MirraRoot::TryGetInstance<fw::IGameDB>()) {
        return 1;
    }
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    return record ? record->level() : 1;
}

// Bands start two rows below the section's title, with their level in column 0: a title in row 10
// puts the first band in row 12. No value is returned when the section is missing, lists no band
// or holds a band that is not a number.
std::optional<int> GameGiftBoxesGLD::BandRow(const std::string& section, int level) {
    const int start = GetStartIndexByName(section);
    if (start < 0) {
        return std::nullopt;
    }
    const int first = start + 2;
    const int end = GetEndIndex(first, 0);
    if (end < first) {
        LogTableError("BandRow: the section \"" + section + "\" lists no band");
        return std::nullopt;
    }
    try {
        return GetMaxIndexBetweenStartAndEnd(first, end, 0, level);
    } catch (const base::FormatException& e) {
        LogTableError("BandRow: a band of \"" + section + "\" is not a level: " + e.what());
        return std::nullopt;
    }
}

// Without a matching row the reward comes back as constructed, so callers need not handle an
// error.
GameRewardData GameGiftBoxesGLD::BandReward(const std::string& section, int level, int column) {
    GameRewardData reward;
    if (const auto row = BandRow(section, level)) {
        reward.SetRewerdContent(CellOrEmpty(*row, column), true);
    }
    return reward;
}

GameRewardData GameGiftBoxesGLD::GetCarRewardData() {
    return BandReward(kTruck, PlayerLevel(), 1);
}

// The band's reward with the remotely configured energy added, 20 by default. The remote number
// replaces any energy the table gave.
GameRewardData GameGiftBoxesGLD::GetLevelUpGift(int level) {
    GameRewardData reward = BandReward(kLevelUp, level, 1);
    int energy = GetRemoteConfigEnergy(20);
    if (energy > kMaxLevelUpEnergy) {
        // A mistyped remote number must not flood the wallet.
        engine::Debug::LogWarning("GameGiftBoxesGLD->GetLevelUpGift: the remote level-up energy " +
                                  std::to_string(energy) + " is held at " + std::to_string(kMaxLevelUpEnergy));
        energy = kMaxLevelUpEnergy;
    }
    reward.rewardDic["Energy"] = energy;
    // Zero or a negative number takes the entry out altogether, so such a remote value also
    // removes energy that came from the table.
    if (energy < 1) {
        reward.rewardDic.erase("Energy");
    }
    return reward;
}

int GameGiftBoxesGLD::GetRemoteConfigEnergy(int defaultValue) {
    const std::int64_t energy =
        MWAnalyticsRemoteConfig::Instance().GetLong({"RewardEnergyWhenLevelUp", "RewardEnergy"}, defaultValue);
    // A remote number beyond the integer range would wrap; it is held at the range's ends.
    return static_cast<int>(std::clamp<std::int64_t>(energy, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

GameRewardData GameGiftBoxesGLD::GetDailyMissionGift() {
    return BandReward(kDaily, PlayerLevel(), 1);
}

// Returns prize 1, 2 or 3, or nothing. The chances are percentages added up in order: with 10, 20
// and 5, a draw up to 10 gives prize 1, 11 to 30 prize 2, 31 to 35 prize 3, and anything higher no
// box.
std::optional<int> GameGiftBoxesGLD::RollGiftBox(const std::string& chanceSection, int chanceColumn) {
    const int draw = engine::Random::Range(1, 101);
    const int start = GetStartIndexByName(chanceSection);
    if (start < 0) {
        return std::nullopt;
    }
    // All three chances are read before any is compared, so one unreadable cell cancels the roll
    // even if an earlier prize would have won.
    float chances[3] = {};
    try {
        for (int i = 0; i < 3; ++i) {
            chances[i] = GameAssetsControl::ParseToFloat(CellOrEmpty(start + 1 + i, chanceColumn));
        }
    } catch (const base::FormatException& e) {
        LogTableError("RollGiftBox: a chance of \"" + chanceSection + "\" is not a number: " + e.what());
        return std::nullopt;
    }
    static const char* const kPrizeLines[] = {"AAAA SmallPrize ", "AAAA MiddlePrize ", "AAAA BigPrize "};
    float sum = 0.0f;
    for (int i = 0; i < 3; ++i) {
        sum += chances[i];
        if (static_cast<float>(draw) <= sum) {
            engine::Debug::LogError(kPrizeLines[i]);
            return i + 1;
        }
    }
    return std::nullopt;
}

std::optional<GameRewardData> GameGiftBoxesGLD::GetFashionMissionGift() {
    const auto prize = RollGiftBox(kFashionChance, 1);
    if (!prize) {
        return std::nullopt;
    }
    const auto row = BandRow(kFashionContent, PlayerLevel());
    if (!row) {
        return std::nullopt;
    }
    GameRewardData reward;
    // The prize number is also the column: prize 2 reads column 2 of the band's row.
    reward.SetRewerdContent(CellOrEmpty(*row, *prize), true);
    return reward;
}

// The medal picks the chance column, so values outside 1 to 3 are refused before anything is
// drawn. The content band follows the race's level, not the player's.
std::optional<GameRewardData> GameGiftBoxesGLD::GetCompetitionGift(int raceLevel, int medal) {
    if (medal < 1 || medal > 3) {
        return std::nullopt;
    }
    const auto prize = RollGiftBox(kCompetitionChance, medal);
    if (!prize) {
        return std::nullopt;
    }
    const auto row = BandRow(kCompetitionContent, raceLevel);
    if (!row) {
        return std::nullopt;
    }
    GameRewardData reward;
    reward.SetRewerdContent(CellOrEmpty(*row, *prize), true);
    return reward;
}

// Picks one row by weight, with the rows starting three below the title, the reward in column 1
// and the weight in column 2. With weights 50, 30 and 20, a draw of 60 passes over the first row
// (50) and takes the second (80).
GameRewardData GameGiftBoxesGLD::GetRvDealReward(const std::string& dealSection) {
    GameRewardData reward;
    const int start = GetStartIndexByName(dealSection);
    if (start < 0) {
        return reward;
    }
    const int first = start + 3;
    const int end = GetEndIndex(first, 0);
    const int draw = engine::Random::Range(1, 101);
    float sum = 0.0f;
    for (int row = first; row <= end; ++row) {
        try {
            sum += GameAssetsControl::ParseToFloat(CellOrEmpty(row, 2));
        } catch (const base::FormatException& e) {
            LogTableError("GetRvDealReward: a weight of \"" + dealSection + "\" is not a number (" + e.what() +
                          "); the row counts as 0");
            continue;
        }
        if (sum >= static_cast<float>(draw)) {
            reward.SetRewerdContent(CellOrEmpty(row, 1), true);
            return reward;
        }
    }
    // Reached when the weights add up to less than the draw, or when the section has no rows.
    reward.SetRewerdContent("", true);
    return reward;
}

// Appends up to count different items that the player does not own, of the permitted types, at or
// above the player's level and with a price of at least 1 in the chosen currency.
void GameGiftBoxesGLD::DrawItems(std::vector<ClothesDataPtr>& into, int count, bool forGems) {
    const int playerLevel = PlayerLevel();
    // Stays null without the game database; no item then counts as purchased.
    std::shared_ptr<GameDressStateModel> dress;
    if (studio::MirraRoot::TryGetInstance<fw::IGameDB>()) {
        dress = studio::MirraRoot::TryGetInstance<GameDressStateModel>();
    }
    std::vector<ClothesDataPtr> candidates;
    for (const ClothesDataPtr& item : GameAssetsControl::allCloth()) {
        const bool boxType =
            std::find(limitClothesTypes.begin(), limitClothesTypes.end(), item->type) != limitClothesTypes.end();
        const int price = forGems ? item->diamond : item->coin;
        if (boxType && item->level >= playerLevel && price >= 1 && !(dress && dress->IsItemPurchased(item->id))) {
            candidates.push_back(item);
        }
    }
    // Ends early when the candidates run out, so fewer than count items may be added. Each drawn
    // item is erased, which rules out drawing the same entry twice in one call.
    for (int i = 0; i < count && !candidates.empty(); ++i) {
        const int index = engine::Random::Range(0, static_cast<int>(candidates.size()));
        into.push_back(candidates[static_cast<std::size_t>(index)]);
        candidates.erase(candidates.begin() + index);
    }
}

void GameGiftBoxesGLD::GetRegularDuItems(GameRewardData& reward, int count) {
    DrawItems(reward.gainCoinClotheData, count, false);
}

void GameGiftBoxesGLD::GePermiumDuItems(GameRewardData& reward, int count) {
    DrawItems(reward.gainDiamondClotheData, count, true);
}

// Adds the buildings whose first unlock level is exactly this one and that are still below level
// 1. Types without a stored state are passed over, and nothing is added while the states or the
// upgrade table are not ready.
void GameGiftBoxesGLD::GetLvUpUnlockBuildings(GameRewardData& reward, int level) {
    GameUpgradesGLD* upgrades = GameAssetsControl::gameUpgradesGLD();
    if (!BuildingRecords().BuildingStatesReady() || upgrades == nullptr) {
        return;
    }
    for (BuildingType type : BuildingRecords().KeptBuildingTypes()) {
        const BuildingStateStruct* state = BuildingRecords().FindBuildingState(type);
        if (state != nullptr && state->Level < 1 &&
            upgrades->GetBulidingUpgradeFirstUnlockLevel(static_cast<int>(type)) == level) {
            reward.unlockBuildings.push_back(type);
        }
    }
}

void GameGiftBoxesGLD::GetLvUpUnlockDuItems(GameRewardData& reward, int level) {
    std::vector<ClothesDataPtr> items;
    for (const ClothesDataPtr& item : GameAssetsControl::allCloth()) {
        if (item->level == level) {
            items.push_back(item);
        }
    }
    // With no item at this level, the list already in the reward is kept; otherwise it is
    // replaced, not extended.
    if (!items.empty()) {
        reward.unlockClotheData = std::move(items);
    }
}

} // namespace game
