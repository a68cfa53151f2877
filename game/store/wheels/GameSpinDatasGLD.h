#pragma once
// GameSpinDatasGLD: the wheels' design table "SpinDatas": the slot rows of the daily, first-time and
// premium wheels, the hours between daily spins, the premium spins per cycle, the material and
// resource names a "Material" or "Resource" slot draws from, and the level bonus rows. The design
// data registry owns the one object for the process.
//
// The name pools make one wheel show different goods until a pool is used up: a drawn name leaves
// its pool, an empty pool is refilled from the names unlocked at the player's level. A daily wheel
// starts from fresh pools; a first-time or premium wheel goes on with what the last build left.

#include "game/core/GameGLDBase.h"
#include "game/store/wheels/SpinWheelItem.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace game {

class GameSpinDatasGLD : public GameGLDBase {
public:
    static constexpr const char* kTableName = "SpinDatas";
    static constexpr int kSlotCount = kSpinWheelSlots;

    std::string resourcesPath() const override { return kTableName; }
    std::vector<std::string> RequiredSections() const override;

    // The registry's object, or null before the table was loaded.
    static GameSpinDatasGLD* Instance();

    SpinWheelData GetDailySpinWheelData(int level);
    SpinWheelData GetFirstDailySpinWheelData(int level);
    // index 2 is the plain premium wheel, 4 the doubled wheel, 5 the gold-wedge wheel.
    SpinWheelData GetPremiumWheelData(int level, int index);

    // A name taken out of its pool (refilled first when empty). With nothing unlocked at the level the
    // lowest-level name of the list is given (logged); an empty list gives "" (logged).
    std::string GetMaterial(int level);
    std::string GetResource(int level);

    // Hours from a daily spin to the next one; 24 when the row is missing (logged).
    int GetNextDailyWheelTime();
    // Premium spins allowed after each daily spin; 0 when the row is missing (logged).
    int GetPremiumSPinCount();

    // Slot i stands at i * 30 degrees on every wheel; the festival does not change it.
    static std::array<float, kSlotCount> GetAngleArray(const std::string& festivalName = "");

    const std::map<std::string, std::string>& GetLevelBonusData();
    // Index of the first "Level" row whose level is at least the given one; 0 when none is.
    int GetBounsLevelIndex(int level);

    std::vector<std::string> Materials;
    std::vector<std::string> Resource;

protected:
    void OnTableReplaced() override;

private:
    SpinWheelData BuildWheel(const char* section, int rowOffset, int level);
    std::string DrawName(std::vector<std::string>& pool, const char* section, int rows, int level);
    int SingleValue(const char* section, int fallback);
    // Reads the "Level" section into levelBonusData (level text to bonus text).
    void InitLevelBonusData();

    std::map<std::string, std::string> levelBonusData;
    bool levelBonusRead = false;
};

} // namespace game
