#pragma once
// ActivityType: the activities of the farm's buildings (care, feeding, training, dressing,
// production). The values are stored in missions and named by the mission tables, so they never
// change.

namespace game {

enum class ActivityType {
    None = 0,
    CleanComb = 1,
    CleanHair = 2,
    CleanHorseshoe = 3,
    CleanTeeth = 4,
    ChangeHorseshoe = 5,
    FeedGrain = 10,
    FeedWater = 11,
    FeedFruit = 12,
    FeedHorse = 13,
    TrainGirl = 21,
    TrainHorse = 22,
    TrainObstacle = 23,
    TrainRunning = 24,
    TrainRiding = 25,
    CleaningStable = 30,
    StackingHay = 31,
    DressGirl = 40,
    DressHorse = 41,
    SellingPlants = 50,
    Office = 100,
    Car = 101,
    Pump = 102,
    Picnic = 103,
    Smith = 104,
    TrailRiding = 105,
    Fodder1 = 111,
    Fodder2 = 112,
    Fodder3 = 113,
    Fodder4 = 114,
    Fodder5 = 115,
    HorseShoe = 120,
};

} // namespace game
