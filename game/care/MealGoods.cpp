#include "game/care/MealGoods.h"

#include "game/core/GameGoodsControl.h"
#include "game/map/BuildingStateManager.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

void MealGoods::Consume(const std::vector<json::Tree>& list, ActivityType activity,
                        const std::shared_ptr<BuildingStateManager>& buildings, const std::string& who) {
    GameGoodsControl* goods = GameGoodsControl::Instance();
    for (const json::Tree& entry : list) {
        const std::string name = entry.value("name", std::string());
        const int count = entry.value("needCount", 0);
        if (goods == nullptr || name.empty() || count <= 0) {
            continue;
        }
        if (!goods->ReduceGoods(name, count)) {
            engine::Debug::LogWarning(who + ": " + name + " could not be taken out of stock");
        }
    }
    if (buildings) {
        buildings->DoStartMiniGame(activity);
    } else if (auto bound = studio::MirraRoot::TryGetInstance<BuildingStateManager>()) {
        bound->DoStartMiniGame(activity);
    }
}

} // namespace game
