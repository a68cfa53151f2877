/*
 * Answers how much the silo can hold and keeps a count of how much the inventory takes up. The
 * maximum is looked up on each GetMaxCapacity call from the silo's stored level and the activities
 * table. curCapacity is a kept number instead: Start fills it from the record, and
 * UpgradeCurrentCapacity has to be called for it to follow later changes of the goods.
 */
#include "game/core/SiloModule.h"

#include "game/core/GameActivitiesGLD.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameGoodsToosKit.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/IBuildingRecords.h"
#include "runtime/base/ExceptionText.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

int SiloModule::GetMaxCapacity() {
    GameActivitiesGLD* activities = GameAssetsControl::gameActicitiesGLD();
    if (activities == nullptr) {
        engine::Debug::LogError("SiloModule->GetMaxCapacity: the activities table is not loaded");
        return 0;
    }
    int level = 0;
    if (const BuildingStateStruct* silo = BuildingRecords().FindBuildingState(BuildingType::Silo)) {
        level = silo->Level;
    }
    try {
        // The lookup may throw on an unreadable cell; the exception ends here and the caller gets
        // 0, as without a table.
        return activities->GetSiloCapacity(level);
    } catch (...) {
        engine::Debug::LogError("SiloModule->GetMaxCapacity: the silo capacity of level " +
                                std::to_string(level) +
                                " is not a number: " + base::ExceptionText(std::current_exception()));
        return 0;
    }
}

// With neither the goods control nor the record at hand, curCapacity keeps its last value.
void SiloModule::UpgradeCurrentCapacity() {
    if (GameGoodsControl* goods = GameGoodsControl::Instance(); goods != nullptr && goods->recordStateModel) {
        curCapacity = GameGoodsToosKit::CalculationCapacity(goods->GetGoods());
        return;
    }
    // Before the goods control exists the record's inventory is the same map.
    if (auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>()) {
        curCapacity = GameGoodsToosKit::CalculationCapacity(record->gameGoods());
    }
}

void SiloModule::Start() {
    studio::MirraModuleBase::Start();
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!record) {
        return;
    }
    // Summed in 64 bits and then capped: two goods of 2,000,000,000 each make 4,000,000,000,
    // stored as 2,147,483,647. A negative count adds 0, so it cannot hide the space other goods
    // take.
    std::int64_t used = 0;
    for (const auto& [name, entry] : record->gameGoods()) {
        used += std::max(entry.count, 0);
    }
    curCapacity = static_cast<int>(std::min<std::int64_t>(used, std::numeric_limits<int>::max()));
}

} // namespace game

HF_REGISTER_COMPONENT(game::SiloModule)
