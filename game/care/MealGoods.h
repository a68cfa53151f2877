#pragma once
// MealGoods: what a finished meal (the horse's feeding or the rider's picnic) takes out of the
// stock and starts: every food of the meal's stored list leaves the goods inventory (a food that
// cannot be taken is logged, the others still go), and the building's rest timer starts for the
// activity. The list is the record's stored plan: entries with "name" and "needCount". A meal is
// one player action: the scene runs Consume inside the meal's PlayerAction commit, together with
// the meal's rewards, so the goods, the timer and the rewards reach the file in one commit.

#include "game/core/ActivityType.h"
#include "runtime/json/JsonMapper.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class BuildingStateManager;
class PlayerAction;

class MealGoods {
public:
    // The scene's building manager, else the bound one; none when neither is there.
    static BuildingStateManager* Buildings(const std::shared_ptr<BuildingStateManager>& buildings);

    // Takes the foods and starts the timer, the building manager taken part in the action first.
    // who names the scene in log lines. The building manager may be null: the bound one is used.
    static void Consume(PlayerAction& action, const std::vector<json::Tree>& list, ActivityType activity,
                        const std::shared_ptr<BuildingStateManager>& buildings, const std::string& who);
};

} // namespace game
