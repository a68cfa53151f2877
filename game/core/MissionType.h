#pragma once
// MissionType: what a mission task counts. Stored as its number in the game record's missions; the
// mission tables name the members.

namespace game {

enum class MissionType {
    CompleteScene = 0,
    EnterScene = 1,
    BuildBuilding = 5,
    UpgradeBuilding = 6,
    SellProps = 10,
    GrowPlant = 11,
    HarvestPlant = 12,
    WaterPlant = 13,
    SendCar = 14,
    BuyGirlClothes = 20,
    BuyHorseClothes = 21,
    DressGirl = 22,
    DressHorse = 23,
    Laundry = 24,
    FashionGirl = 25,
    FashionHorse = 26,
    Competition = 30,
    Office = 40,
    OfficeDoctor = 41,
    FeedGirl = 42,
    WaterPump = 43,
    FoodMill = 44,
    FixHorseShoes = 50,
    Smith = 51,
};

} // namespace game
