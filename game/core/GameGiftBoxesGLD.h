#pragma once
// GameGiftBoxesGLD: the design table "giftboxes": the chances and contents of the gift boxes and
// rewards that the delivery truck, level-ups, daily and fashion missions, competitions and
// rewarded-video deals hand out, as reward bundles filled from the table's reward texts (always
// with their chances rolled). The design-data registry owns the table object for the whole process.
//
// Rolls draw from the engine's random source. The player's level is the game record's (level 1
// while no record is bound). A section the table lacks makes its accessor give its empty answer
// (an empty bundle, or none); the section lookup logs the miss.

#include "game/core/ClothesData.h"
#include "game/core/GameGLDBase.h"
#include "game/core/GameRewardData.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class GameGiftBoxesGLD : public GameGLDBase {
public:
    std::string resourcesPath() const override { return "giftboxes"; }

    // The clothes types a gift box may hold, in this order.
    const std::vector<ClothesType> limitClothesTypes = {
        ClothesType::Saddle, ClothesType::Bridle, ClothesType::LegWarmers, ClothesType::HeadGear,
        ClothesType::Tops,   ClothesType::Pants,  ClothesType::Shoes,      ClothesType::Hair};

    // The truck delivery's reward at the player's level.
    GameRewardData GetCarRewardData();
    // The level-up gift of that level, its "Energy" set to the remote configuration's number
    // (default 20) and dropped when that number is below 1.
    GameRewardData GetLevelUpGift(int level);
    // The most energy a level-up grants, whatever the remote configuration says.
    static constexpr int kMaxLevelUpEnergy = 1000;
    // The remote configuration's level-up energy ("RewardEnergyWhenLevelUp" / "RewardEnergy").
    int GetRemoteConfigEnergy(int defaultValue);
    // The daily mission gift at the player's level.
    GameRewardData GetDailyMissionGift();
    // A gift box roll; none when no prize is won.
    std::optional<GameRewardData> GetFashionMissionGift();
    // A gift box roll for medal 1, 2 or 3 at the race level; none for another medal (nothing is
    // drawn) and when no prize is won.
    std::optional<GameRewardData> GetCompetitionGift(int raceLevel, int medal);
    // A weighted roll over the deal section's reward rows; an empty bundle when no row is hit.
    GameRewardData GetRvDealReward(const std::string& dealSection);
    void CleanCarRewardData() {}

    // Add up to count distinct catalogue items, drawn at random, to the items won for coins
    // (Regular) or for gems (Permium): items of the gift-box types, of at least the player's level,
    // with a price in that currency, that the player does not own.
    void GetRegularDuItems(GameRewardData& reward, int count);
    void GePermiumDuItems(GameRewardData& reward, int count);
    // Sets the unlocked items to the catalogue items of exactly that level, when there is one.
    void GetLvUpUnlockDuItems(GameRewardData& reward, int level);
    // Appends the buildings of the map's start list that are not built yet and first unlock at
    // exactly that level.
    void GetLvUpUnlockBuildings(GameRewardData& reward, int level);

private:
    // The row of the level's band in a section whose bands start two rows below its name; none
    // (logged) without the section or with a broken band list.
    std::optional<int> BandRow(const std::string& section, int level);
    // A bundle from the reward text at the level's band and the column; empty without the band.
    GameRewardData BandReward(const std::string& section, int level, int column);
    // The column (1 small, 2 middle, 3 big) of the prize a gift box roll wins, or none.
    std::optional<int> RollGiftBox(const std::string& chanceSection, int chanceColumn);
    void DrawItems(std::vector<ClothesDataPtr>& into, int count, bool forGems);
    static int PlayerLevel();
};

} // namespace game
