/*
 * Runs the premium wheel on the gold wedge sale's own slot angles and stored wheel, leaving the
 * rest to the base class.
 */
#include "game/store/wheels/PremiumWheelGoldWedgePopup.h"

#include "game/core/GameRecordStateModel.h"
#include "runtime/engine/core/ComponentType.h"

namespace game {

void PremiumWheelGoldWedgePopup::Start() {
    GamePremiumWheelPopup::Start();
    // Played without any condition, once the base start has returned.
    PlayAnimator();
}

void PremiumWheelGoldWedgePopup::InitAngleArray() {
    m_AngleArray = GameSpinDatasGLD::GetAngleArray("GoldWedgeSale");
}

base::OrderedMap<std::string, json::Tree>& PremiumWheelGoldWedgePopup::StoredWheel(GameRecordStateModel& record) {
    return record.PremiumGoldWedgeSpinData();
}

} // namespace game

HF_REGISTER_COMPONENT(game::PremiumWheelGoldWedgePopup)
