#pragma once
// GameProfileWardrobeTool: which clothes make up the player's wardrobe (owned items and the free
// items the level unlocked) and what it is worth on the closet leaderboard. No state: it reads the
// dress state and the game record through the running fashion-contest module and the clothes
// table through the design data. The score is computed from local records only; the contest server
// takes it as the client's word.

#include "game/core/ClothesData.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class GameProfileWardrobeTool {
public:
    // The wardrobe of "girl" or "horse"; none for another key.
    static std::optional<std::vector<ClothesDataPtr>> GetClothesData(const std::string& roleKey);
    static std::vector<ClothesDataPtr> GetClothesData(const std::string& roleKey, const std::vector<ClothesType>& types);
    // The rows of the ids, in order; ids the clothes table does not know are dropped.
    static std::optional<std::vector<ClothesDataPtr>> GetClothesData(const std::optional<std::vector<std::string>>& ids);
    // The girl's wardrobe ids (what the profile publishes).
    static std::vector<std::string> GetClothesIds();
    static std::vector<std::string> GetClothesIds(const std::string& roleKey);
    // The closet score of the girl's and the horse's wardrobe.
    static int GetScore();
    // The coin part of the score: at least 1; a rate of 0 or less counts as 1.
    static int CoinScore(long long coinSum, float diamondToCoin);

    static const std::vector<ClothesType>& GirlTypes();
    static const std::vector<ClothesType>& HorseTypes();
};

} // namespace game
