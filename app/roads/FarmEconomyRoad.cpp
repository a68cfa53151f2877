#include "app/roads/FarmEconomyRoad.h"

#include "game/core/GameGoodsControl.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"

#include <string>

namespace app {

void FarmEconomyRoad::LogInventory() {
    auto* goods = game::GameGoodsControl::Instance();
    if (goods == nullptr) {
        engine::Debug::Log("FarmEconomyRoad: no goods inventory in this run");
        return;
    }
    int units = 0;
    for (const auto& [name, entry] : goods->GetGoods()) {
        units += entry.count;
    }
    game::SiloModule* silo = goods->siloModule.get();
    engine::Debug::Log(
        base::Format("FarmEconomyRoad: inventory refreshed: {0} goods, {1} units; silo {2} of {3} used",
                     goods->GetGoods().size(), units, silo ? silo->curCapacity : units,
                     silo ? silo->GetMaxCapacity() : 0));
}

} // namespace app
