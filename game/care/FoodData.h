#pragma once
// FoodData: the design values of the grain game, read by the game and by the feed bucket: the
// portions each of the three dispensers must pour (0 takes the dispenser out), the needle speed and
// target-zone factors per dispenser and the reward carried with them. They start at the defaults and
// can be replaced by the row of the food level in the table "GLD/MGFoodData" (LoadLevel), which the
// debug editor does while test mode is off. The table may be a downloaded one: LoadLevel validates
// each cell and clamps it into the range the game can play, logging what it changed. Class-wide
// state, one set per engine world. Main thread only.

#include <optional>
#include <string>
#include <vector>

namespace game {

class FoodData {
public:
    static constexpr const char* kTablePath = "GLD/MGFoodData";
    // Portion counts with a target window of their own.
    static constexpr int kMinAmount = 0;
    static constexpr int kMaxAmount = 5;
    static constexpr float kMinSpeed = 0.1f;
    static constexpr float kMaxSpeed = 10.0f;
    // Zone factors that keep the target window open and the zone image within its fill range.
    static constexpr float kMinGra = 0.1f;
    static constexpr float kMaxGra = 4.5f;

    // The values in force.
    struct Values {
        int ingA = 3;
        int ingB = 0;
        int ingC = 0;
        float dsA = 1.0f;
        float dsB = 0.7f;
        float dsC = 2.0f;
        float graA = 1.0f;
        float graB = 1.0f;
        float graC = 1.0f;
        int XPReward = 5;
        bool isTestMode = true;

        // Portions of dispenser type 0, 1 or 2 (0 for another type).
        int Amount(int type) const;
        float Speed(int type) const;
        float Gra(int type) const;
    };

    static Values& Current();
    // Back to the defaults.
    static void Reset();

    // The cells of the table's first row whose level column equals the level; none without such a
    // row or without the table (logged).
    static std::optional<std::vector<std::string>> SetData(int level);
    // Replaces the values by the level's row, each cell validated and clamped; false (values kept)
    // without a row. An unreadable cell keeps the value in force.
    static bool LoadLevel(int level);
    // The same from given cells (the editor's typed row, tests).
    static void ApplyRow(const std::vector<std::string>& cells, int level);
};

} // namespace game
