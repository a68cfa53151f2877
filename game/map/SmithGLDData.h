#pragma once
// SmithGLDData: the smith's products from the activities table's "Smith Activity" section: a
// header row "Product,Minutes,<goods>...,Unlock level" and one row per product, each goods column
// holding how many of those goods the product takes. The products map to the activities HorseShoe,
// HorseShoe + 1, ... in row order. One lazy singleton (SingletonTool) per engine world; it reads the
// table loaded now at every call.

#include "game/core/ActivityType.h"
#include "game/core/SingletonTool.h"
#include "game/map/FodderGLDData.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class SmithGLDData : public SingletonTool<SmithGLDData> {
public:
    void Init() override {}

    // The product of a smith activity, or none.
    std::optional<FodderData> GetFodderData(ActivityType activity);
    // The product of that name, or none.
    std::optional<FodderData> GetFodderData(const std::string& name);
    // The goods the activity produces; empty for an activity that is not a smith product.
    std::string GetConnectFodder(ActivityType activity);
    // Every product, in table order.
    std::vector<FodderData> AllSmith();
};

} // namespace game
