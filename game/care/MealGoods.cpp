/*
 * Works through a finished meal in a fixed order with no early exit: the building manager joins
 * the action, the foods leave the goods, and the building's timer starts last.
 */
#include "game/care/MealGoods.h"

#include "game/core/GameGoodsControl.h"
#include "game/core/PlayerAction.h"
#include "game/map/BuildingStateManager.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

// The caller gets a plain pointer without ownership and must be ready for null.
BuildingStateManager* MealGoods::Buildings(const std::shared_ptr<BuildingStateManager>& buildings) {
    if (buildings) {
        return buildings.get();
    }
    return studio::MirraRoot::TryGetInstance<BuildingStateManager>().get();
}

void MealGoods::Consume(PlayerAction& action, const std::vector<json::Tree>& list, ActivityType activity,
                        const std::shared_ptr<BuildingStateManager>& buildings, const std::string& who) {
    BuildingStateManager* manager = Buildings(buildings);
    if (manager != nullptr) {
        manager->TakePartIn(action);
    }
    GameGoodsControl* goods = GameGoodsControl::Instance();
    for (const json::Tree& entry : list) {
        const std::string name = entry.value("name", std::string());
        const int count = entry.value("needCount", 0);
        // An entry without a name or with a count of 0 or less is skipped silently. Without a
        // goods control this skips every entry, yet the timer below is still started.
        if (goods == nullptr || name.empty() || count <= 0) {
            continue;
        }
        if (!goods->ReduceGoods(name, count)) {
            engine::Debug::LogWarning(who + ": " + name + " could not be taken out of stock");
        }
    }
    if (manager != nullptr) {
        manager->DoStartMiniGame(activity);
    } else {
        engine::Debug::LogError(who + ": no building manager; the building's timer does not start");
    }
}

} // namespace game
