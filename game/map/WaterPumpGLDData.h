#pragma once
// WaterPumpGLDData: what one run of the water pump takes and gives, by player level, from the
// activities table's "Pump Water Activity" band rows (player level, minutes, water). One lazy
// singleton (SingletonTool) per engine world; it reads the table loaded now at every call.

#include "game/core/SingletonTool.h"
#include "game/map/FodderGLDData.h"

#include <optional>

namespace game {

class WaterPumpGLDData : public SingletonTool<WaterPumpGLDData> {
public:
    static constexpr const char* WaterName = "Water";

    void Init() override {}

    // The pump's run at that player level as a recipe (activity Pump, product "Water", no goods
    // needed), or none when the table has no such rows. Water left empty in the table counts 1.
    std::optional<FodderData> GetFodderData(int playerLevel);
};

} // namespace game
