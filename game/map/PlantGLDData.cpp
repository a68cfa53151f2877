/*
 * Answers questions about crops, land count and field costs from named sections of one table.
 * Nothing is kept between calls: each query fetches the table and finds its section again. In each
 * section read here the data begins two rows below the section's start index. A missing table or
 * section gives an empty list, no plant or 0, not an error.
 */
#include "game/map/PlantGLDData.h"

#include "game/core/GameAssetsControl.h"
#include "game/core/GameGLDBase.h"
#include "game/core/GameGLDDefine.h"
#include "game/map/FodderGLDData.h"
#include "runtime/base/ExceptionText.h"
#include "runtime/engine/core/Debug.h"

#include <exception>

namespace game {

namespace {

// Reads column 1 of the section's first data row, for sections that hold a single value.
int FirstRowValue(const char* section) {
    GameGLDBase* table = FodderGLDData::ActivitiesTable("PlantGLDData");
    if (table == nullptr) {
        return 0;
    }
    const int s = table->GetStartIndexByName(section);
    return s < 0 ? 0 : GameGLDDefine::TextToInt(table->CellOrEmpty(s + 2, 1));
}

} // namespace

std::vector<PlantStruct> PlantGLDData::AllPlant() {
    std::vector<PlantStruct> all;
    GameGLDBase* table = FodderGLDData::ActivitiesTable("PlantGLDData");
    if (table == nullptr) {
        return all;
    }
    const int s = table->GetStartIndexByName("Green House Planting");
    if (s < 0) {
        return all;
    }
    // With a section start of 10, reading begins at row 12 and runs until an empty name cell or
    // the end of the table. Rows after such a gap are not seen.
    for (int r = s + 2; r < table->RowCount() && !table->CellOrEmpty(r, 0).empty(); ++r) {
        PlantStruct plant;
        plant.name = table->CellOrEmpty(r, 0);
        plant.SeedValue = GameGLDDefine::TextToInt(table->CellOrEmpty(r, 1));
        plant.GrowTime = GameGLDDefine::TextToInt(table->CellOrEmpty(r, 2));
        plant.HarvestCount = GameGLDDefine::TextToInt(table->CellOrEmpty(r, 3));
        plant.XpHarvest = GameGLDDefine::TextToInt(table->CellOrEmpty(r, 4));
        plant.UnLockLevel = GameGLDDefine::TextToInt(table->CellOrEmpty(r, 5));
        all.push_back(std::move(plant));
    }
    return all;
}

std::optional<PlantStruct> PlantGLDData::GetPlantStruct(const std::string& crop) {
    // The list is a temporary that lives until the loop ends, so the match can be moved out of it.
    // The first row of that name wins.
    for (PlantStruct& plant : AllPlant()) {
        if (plant.name == crop) {
            return std::move(plant);
        }
    }
    return std::nullopt;
}

// Finds the row for a level. A plain row matches its own number only; one ending in '+' also
// matches every higher level. With rows "1", "2" and "5+", where "5+" parses as 5, level 2 takes
// the second, level 7 the third, and level 3 gets 0. The first matching row wins, so row order
// matters.
int PlantGLDData::GetLandNum(int level) {
    GameGLDBase* table = FodderGLDData::ActivitiesTable("PlantGLDData");
    if (table == nullptr) {
        return 0;
    }
    const int s = table->GetStartIndexByName("Green House Activity");
    if (s < 0) {
        return 0;
    }
    for (int r = s + 2; r < table->RowCount() && !table->CellOrEmpty(r, 0).empty(); ++r) {
        const std::string band = table->CellOrEmpty(r, 0);
        // Inside the loop, so a level cell that fails to parse is logged and the search goes on
        // with the next row.
        try {
            const int from = GameAssetsControl::ParseToMinInt2(band);
            // back() needs a non-empty string, which the loop condition has already ensured.
            const bool open = band.back() == '+';
            if (level == from || (open && level > from)) {
                return GameGLDDefine::TextToInt(table->CellOrEmpty(r, 1));
            }
        } catch (...) {
            engine::Debug::LogError("PlantGLDData->GetLandNum: the level [" + band +
                                    "] is not a number: " + base::ExceptionText(std::current_exception()));
        }
    }
    return 0;
}

std::vector<std::string> PlantGLDData::GetUnlockPlant(int level) {
    std::vector<std::string> names;
    for (const PlantStruct& plant : AllPlant()) {
        // Inclusive: a plant with unlock level 5 is listed from level 5 on. The names keep the
        // table's order.
        if (plant.UnLockLevel <= level) {
            names.push_back(plant.name);
        }
    }
    return names;
}

int PlantGLDData::FieldDryTime() {
    return FirstRowValue("Harvesting Times");
}

int PlantGLDData::WaterFieldCostEnergy() {
    return FirstRowValue("Watering Field");
}

} // namespace game
