#include "app/roads/FarmEconomyRoad.h"

#include <cstdint>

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
    // Counted wide: a table may give each of the goods a count near the int's end.
    std::int64_t units = 0;
    for (const auto& [name, entry] : goods->GetGoods()) {
        units += entry.count;
    }
    game::SiloModule* silo = goods->siloModule.get();
    engine::Debug::Log(base::Format(
        "FarmEconomyRoad: inventory refreshed: {0} goods, {1} units; silo {2} of {3} used",
        goods->GetGoods().size(), units, silo ? static_cast<std::int64_t>(silo->curCapacity) : units,
        silo ? silo->GetMaxCapacity() : 0));
}

} // namespace app
