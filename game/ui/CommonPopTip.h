#pragma once
// CommonPopTip: the texts of the common tips (the short bubbles of CommonPopView): why a feed or a
// build cannot go ahead, why a purchase failed. A static class; the texts are localised on each
// call.

#include "game/core/BuildingType.h"

#include <string>

namespace game {

class CommonPopTip {
public:
    // Empty when the building stands (level above 0); else the tip to build it ("txt_tip_build_first")
    // or to repair it ("txt_tip_fix_first") first, with its name. Empty when no building states are
    // loaded (nothing to tell).
    static std::string CheckBuild(BuildingType type);
    static std::string NeedFeedNotContaiThisFood();
    static std::string ThisFoodIsFull();
    static std::string NotEnoughGems();
};

} // namespace game
