#pragma once
// FruitData: the design values of the fruit game, shared with the fruit-bucket activity: points and
// score per fruit, the waves (fruits per wave, the gaps between fruits and waves, the rotten-fruit
// chance), the speed level with the physics derived from it, and the design score of a full bar.
// They start at the defaults and can be replaced by the row of the fruit level in the table
// "MGFruitData" (LoadLevel), which the debug editor does while test mode is off; loading a row keeps
// realScorePerEachFruit and recomputes the derived physics. The table may be a downloaded one: each
// cell is validated and clamped into the range the game can play, logged. Class-wide state, one set
// per engine world. Main thread only.

#include <optional>
#include <string>
#include <vector>

namespace game {

class FruitData {
public:
    static constexpr const char* kTablePath = "MGFruitData";

    struct Values {
        int realScorePerEachFruit = 15;
        int scorePerEachFruit = 3;
        int minFruitPerWave = 1;
        int maxFruitPerWave = 5;
        float minEachFruitIntervalTime = 0.05f;
        float maxEachFruitIntervalTime = 0.2f;
        float bombChance = 0.05f;
        float timeBetweenWaveEmissions = 5.0f;
        float levelSpeed = 1.0f;
        float targetScore = 20.0f;
        int XPReward = 5;
        float forceMinminValue = 105.0f;
        float forceMinmaxValue = 118.0f;
        float gravityValue = -100.0f;
        bool isTestMode = true;
    };

    // Bounds a row is clamped to.
    static constexpr int kMaxScore = 100;
    static constexpr int kMaxFruitPerWave = 20;
    static constexpr float kMinInterval = 0.01f;
    static constexpr float kMaxInterval = 10.0f;
    static constexpr float kMaxWavePause = 60.0f;
    static constexpr float kMinLevelSpeed = 0.1f;
    static constexpr float kMaxLevelSpeed = 5.0f;
    static constexpr float kMinTargetScore = 1.0f;
    static constexpr float kMaxTargetScore = 10000.0f;

    static Values& Current();
    static void Reset();

    // gravityValue, forceMinminValue and forceMinmaxValue from levelSpeed.
    static void SetGavityAndFruitSpeed();
    // realScorePerEachFruit: the smallest whole number not below 100 x score per fruit / target
    // score (what the editor writes with its typed values).
    static void UpdateRealScore();

    // The cells of the table's first row whose level column equals the level; none without it.
    static std::optional<std::vector<std::string>> SetData(int level);
    // Replaces the values by the level's row (validated, clamped) and derives the physics; false
    // (values kept) without a row.
    static bool LoadLevel(int level);
    static void ApplyRow(const std::vector<std::string>& cells, int level);
};

} // namespace game
