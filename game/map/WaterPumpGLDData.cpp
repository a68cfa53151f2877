/*
 * Builds the pump's recipe from the band row that fits the player's level. The section is looked
 * up by name, its row range is measured, and the table picks the row within it; a missing table or
 * section, an empty range or an exception from the lookup all end as no recipe.
 */
#include "game/map/WaterPumpGLDData.h"

#include "game/core/GameGLDBase.h"
#include "game/core/GameGLDDefine.h"
#include "runtime/base/ExceptionText.h"
#include "runtime/engine/core/Debug.h"

#include <algorithm>
#include <exception>

namespace game {

std::optional<FodderData> WaterPumpGLDData::GetFodderData(int playerLevel) {
    GameGLDBase* table = FodderGLDData::ActivitiesTable("WaterPumpGLDData");
    if (table == nullptr) {
        return std::nullopt;
    }
    const int s = table->GetStartIndexByName("Pump Water Activity");
    if (s < 0) {
        return std::nullopt;
    }
    try {
        // Skips the section's title row and header row; with the title at row 10, the bands start
        // at row 12.
        const int first = s + 2;
        const int end = table->GetEndIndex(first, 0);
        if (end < first) {
            engine::Debug::LogError("WaterPumpGLDData: \"Pump Water Activity\" has no rows");
            return std::nullopt;
        }
        const int r = table->GetMaxIndexBetweenStartAndEnd(first, end, 0, playerLevel);
        FodderData data;
        data.activity = static_cast<int>(ActivityType::Pump);
        data.name = WaterName;
        data.CostTime = std::max(0, GameGLDDefine::TextToInt(table->CellOrEmpty(r, 1)));
        data.count = GameGLDDefine::TextToInt(table->CellOrEmpty(r, 2));
        // A run gives at least 1 water, whether the cell reads as 0 or as a negative number.
        if (data.count < 1) {
            data.count = 1;
        }
        data.UnlockLevel = 1;
        return data;
    } catch (...) {
        // The table calls above may throw; the error is logged with its text and the caller sees
        // the same empty result as for a missing section.
        engine::Debug::LogError("WaterPumpGLDData: \"Pump Water Activity\" has a band that is not a number: " +
                                base::ExceptionText(std::current_exception()));
        return std::nullopt;
    }
}

} // namespace game
