#pragma once
// BuildingType: the farm's buildings. The values are stored (building states, unlock lists) and
// name the design-table sections of each building, so they never change.

namespace game {

enum class BuildingType {
    None = 0,
    FeedingHouse = 1,
    RiderHouse = 2,
    HorseHouse = 3,
    CleaningCenter = 4,
    HorseRing = 5,
    Stable = 6,
    RidingCenter = 7,
    Silo = 8,
    Truck = 9,
    GreenHouse = 10,
    Competition = 11,
    WaterPump = 12,
    FoodMill = 13,
    Picnic = 14,
    Smith = 15,
    TrailRiding = 16,
};

} // namespace game
