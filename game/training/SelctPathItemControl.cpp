#include "game/training/SelctPathItemControl.h"

#include "game/core/GameRecordStateModel.h"
#include "runtime/engine/core/ComponentType.h"
#include "studio/core/modules/MirraRoot.h"

#include <fmt/format.h>

HF_REGISTER_COMPONENT(game::SelctPathItemControl)

namespace game {

void SelctPathItemControl::InitItem(const TrailElement& row) {
    tempElement = row;
    highChange = {row.HighChange1, row.HighChange2, row.HighChange3};
    energyCost = row.EnergyCost;
    RefreshCost();
}

void SelctPathItemControl::Update() {
    if (tempElement) {
        RefreshCost();
    }
}

void SelctPathItemControl::RefreshCost() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    const int energy = record ? record->energy() : 0;
    isRedColor = energy < energyCost;
    EnergyCostText = fmt::format("<color=#{1}>{0}</color>", energyCost, isRedColor ? "FF0000" : "FFFFFF");
}

} // namespace game
