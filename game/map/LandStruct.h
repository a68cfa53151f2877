#pragma once
// LandStruct: one plot of the greenhouse field (its cells, its state and crop, when the crop is
// ripe). The land data manager owns the plots (they live in the game save); callers read them
// within the current call.

#include "runtime/base/DateTime.h"
#include "runtime/json/JsonFields.h"

#include <string>
#include <vector>

namespace game {

enum class LandState { None = 0, Normal = 1, Planted = 2, Growing = 3, Ready = 4, Water = 5 };

struct LandStruct {
    std::vector<int> OccupyIndex;
    LandState State = LandState::None;
    std::string PlantType;
    base::DateTime ReadyTime;
    int TotalGrowTime = 0; // seconds

    bool IsGrowing() const { return State == LandState::Planted || State == LandState::Growing; }

    HF_JSON_FIELDS(LandStruct, OccupyIndex, State, PlantType, ReadyTime, TotalGrowTime)
};

} // namespace game
