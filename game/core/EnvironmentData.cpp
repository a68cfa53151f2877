/*
 * Builds a default arena by turning its size into place counts and filling each layout with that
 * many None entries.
 */
#include "game/core/EnvironmentData.h"

namespace game {

EnvironmentData EnvironmentData::CreateData(SceneSize size) {
    EnvironmentData data;
    data.GroundType = game::GroundType::Lawn;
    data.FenceTypeType = FenceType::White;
    data.PlaneSize = size;
    // Sizes other than Small and Middle keep these zeros, so Large gets empty layouts; Middle gets
    // 12 stands, 4 pavilions and 1 parking lot.
    int stands = 0;
    int pavilions = 0;
    int parkingLots = 0;
    if (size == SceneSize::Small) {
        stands = 6;
        pavilions = 4;
        parkingLots = 1;
    } else if (size == SceneSize::Middle) {
        stands = 12;
        pavilions = 4;
        parkingLots = 1;
    }
    data.StandLayout.assign(static_cast<size_t>(stands), StandType::None);
    data.DecorationLayout.assign(static_cast<size_t>(pavilions), DecorationType::None);
    data.ParkingLotLayout.assign(static_cast<size_t>(parkingLots), ParkingLotType::None);
    return data;
}

} // namespace game
