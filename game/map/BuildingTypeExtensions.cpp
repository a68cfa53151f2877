/*
 * A fixed switch picks out the cool-down buildings; a type that is not listed, None included, is
 * not one.
 */
#include "game/map/BuildingTypeExtensions.h"

namespace game {

bool BuildingTypeExtensions::IsCoolingType(BuildingType type) {
    switch (type) {
    case BuildingType::FeedingHouse:
    case BuildingType::CleaningCenter:
    case BuildingType::Stable:
    case BuildingType::GreenHouse:
    case BuildingType::Picnic:
        return true;
    default:
        return false;
    }
}

} // namespace game
