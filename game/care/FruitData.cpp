/*
 * Fills one shared set of score, wave and speed values from a table row and derives the throwing
 * physics from the speed level. LoadLevel finds the row through SetData and hands its cells to
 * ApplyRow, which writes them into Current() and ends with SetGavityAndFruitSpeed. UpdateRealScore
 * stands outside that path, so code that changes the score or the target has to call it to bring
 * the points per fruit in line.
 */
#include "game/care/FruitData.h"

#include "game/care/MiniGameTable.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>
#include <cmath>

namespace game {

FruitData::Values& FruitData::Current() {
    return studio::detail::World<Values>();
}

void FruitData::Reset() {
    Current() = Values{};
}

// Linear in levelSpeed: speed 1 gives the defaults -100, 105 and 118, speed 2 gives -200, 140 and
// 159.
void FruitData::SetGavityAndFruitSpeed() {
    Values& v = Current();
    v.gravityValue = v.levelSpeed * -100.0f;
    v.forceMinminValue = (v.levelSpeed - 1.0f) * 35.0f + 105.0f;
    v.forceMinmaxValue = (v.levelSpeed - 1.0f) * 41.0f + 118.0f;
}

void FruitData::UpdateRealScore() {
    Values& v = Current();
    if (v.targetScore <= 0.0f) {
        engine::Debug::LogError("FruitData: a target score of 0 or less gives no points per fruit; keeping " +
                                std::to_string(v.realScorePerEachFruit));
        return;
    }
    // Rounds up, so a score of 1 against a target of 3 gives 33.33 and then 34. The 1e-4 comes off
    // first so that float noise just above a whole number does not add a point: 100 x 3 / 20 stays
    // 15.
    v.realScorePerEachFruit =
        static_cast<int>(std::ceil(100.0f * static_cast<float>(v.scorePerEachFruit) / v.targetScore - 1e-4f));
}

std::optional<std::vector<std::string>> FruitData::SetData(int level) {
    return MiniGameTable::FindLevelRow(kTablePath, level);
}

bool FruitData::LoadLevel(int level) {
    auto cells = SetData(level);
    if (!cells) {
        return false;
    }
    ApplyRow(*cells, level);
    return true;
}

void FruitData::ApplyRow(const std::vector<std::string>& cells, int level) {
    Values& v = Current();
    const std::string table = kTablePath;
    v.scorePerEachFruit = MiniGameTable::ReadInt(cells, 1, v.scorePerEachFruit, 1, kMaxScore, table, level);
    v.minFruitPerWave = MiniGameTable::ReadInt(cells, 2, v.minFruitPerWave, 1, kMaxFruitPerWave, table, level);
    // The upper bounds are read against the lower ones so every random range stays a range.
    v.maxFruitPerWave =
        MiniGameTable::ReadInt(cells, 3, v.maxFruitPerWave, v.minFruitPerWave, kMaxFruitPerWave, table, level);
    v.minEachFruitIntervalTime =
        MiniGameTable::ReadFloat(cells, 4, v.minEachFruitIntervalTime, kMinInterval, kMaxInterval, table, level);
    v.maxEachFruitIntervalTime = MiniGameTable::ReadFloat(cells, 5, v.maxEachFruitIntervalTime,
                                                          v.minEachFruitIntervalTime, kMaxInterval, table, level);
    v.bombChance = MiniGameTable::ReadFloat(cells, 6, v.bombChance, 0.0f, 1.0f, table, level);
    v.timeBetweenWaveEmissions =
        MiniGameTable::ReadFloat(cells, 7, v.timeBetweenWaveEmissions, 0.0f, kMaxWavePause, table, level);
    v.levelSpeed = MiniGameTable::ReadFloat(cells, 8, v.levelSpeed, kMinLevelSpeed, kMaxLevelSpeed, table, level);
    v.targetScore =
        MiniGameTable::ReadFloat(cells, 9, v.targetScore, kMinTargetScore, kMaxTargetScore, table, level);
    // A kept upper bound may now sit below a new lower one.
    v.maxFruitPerWave = std::max(v.maxFruitPerWave, v.minFruitPerWave);
    // With 0.2 s in force as the maximum, a new minimum of 0.5 s and an unreadable maximum cell,
    // both end at 0.5 s.
    v.maxEachFruitIntervalTime = std::max(v.maxEachFruitIntervalTime, v.minEachFruitIntervalTime);
    // Has to follow the read of levelSpeed, or the physics would still belong to the previous
    // speed.
    SetGavityAndFruitSpeed();
}

} // namespace game
