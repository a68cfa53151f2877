#include "game/progress/hud/UiEnergyControl.h"

#include "runtime/engine/core/ComponentType.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

int UiEnergyControl::CappedEnergy(int before, int amount, int energyMax) {
    const std::int64_t cap = std::max(energyMax, before);
    const std::int64_t sum = static_cast<std::int64_t>(before) + amount;
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::max<std::int64_t>(cap, 0)));
}

int UiEnergyControl::Added(GameRecordStateModel& record, int amount) {
    return CappedEnergy(record.energy(), amount, record.energyMax);
}

void UiEnergyControl::AddValueForSaveNoLimite(int pValue) {
    if (!recordStateModel) {
        return;
    }
    WriteValue(*recordStateModel, ComUiBarBase::Added(*recordStateModel, pValue));
    recordStateModel->SaveState();
}

} // namespace game

HF_REGISTER_COMPONENT(game::UiEnergyControl)
