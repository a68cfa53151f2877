#pragma once
// LandStruct: one plot of the greenhouse field (its cells, its state and crop, when the crop is
// ripe); LandSaveData: every plot and the per-cell harvest counters, kept in the game save under
// "LandSaveData". The land data manager owns the one live set; callers read plots within the
// current call.

#include "runtime/base/DateTime.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonMapper.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

enum class LandState { None = 0, Normal = 1, Planted = 2, Growing = 3, Ready = 4, Water = 5 };

struct LandStruct {
    // The cells of the plot (row * 4 + column); never changes after creation.
    std::vector<int> OccupyIndex;
    LandState State = LandState::None;
    // Crop of the last planting; kept after harvest and watering.
    std::string PlantType;
    // Game-clock time at which the crop is ripe.
    base::DateTime ReadyTime;
    int TotalGrowTime = 0; // seconds

    // "5_Land", "1_2_Land": each cell followed by "_", then "Land". Cached on first use.
    const std::string& LandKey() const {
        if (_landKey.empty()) {
            _landKey = GenerKey(OccupyIndex);
        }
        return _landKey;
    }
    static std::string GenerKey(const std::vector<int>& cells) {
        std::string key;
        for (int cell : cells) {
            key += std::to_string(cell) + "_";
        }
        return key + "Land";
    }
    bool IsGrowing() const { return State == LandState::Planted || State == LandState::Growing; }

    HF_JSON_FIELDS(LandStruct, OccupyIndex, State, PlantType, ReadyTime, TotalGrowTime)

private:
    mutable std::string _landKey;
};

struct LandSaveData {
    static constexpr int kCellCount = 16;

    std::vector<LandStruct> LandStructList;
    // Per cell: harvests since the cell last dried out.
    std::vector<int> PerLandPlantTimes;

    // No plots, 16 counters at 0.
    void Init() {
        LandStructList.clear();
        PerLandPlantTimes.assign(kCellCount, 0);
    }
    static LandSaveData Initialised() {
        LandSaveData data;
        data.Init();
        return data;
    }

    // Reads the record the game save holds (also one restored from the cloud). None, with the
    // reason, when it is absent, outdated (15 counters or fewer) or not a sound field: a plot whose
    // cells lie outside 0..15 or are used twice, a state that is not a plot state, an unreadable
    // ready time. A crop name is never checked: unknown crops grow for the default time.
    static std::optional<LandSaveData> Read(const json::Tree& tree, std::string* why);

    HF_JSON_FIELDS(LandSaveData, LandStructList, PerLandPlantTimes)
};

} // namespace game
