#pragma once
// MirraSceneID: the id of every scene of the game. The names appear in logs and progress
// breadcrumbs, so they are part of the format (ToString). A plain 32-bit enumeration.

#include <cstdint>
#include <string>

namespace studio {

enum class MirraSceneID : std::int32_t {
    None = 0,
    CoverPage = 1,
    Map = 5,
    Dress = 7,
    Profile = 9,
    HorseTest = 19,
    Activity = 20,
    Training = 21,
    Stables = 22,
    Cleaning = 23,
    Feeding = 24,
    Office = 25,
    Vet = 26,
    TrainingGirl = 27,
    GreenHouse = 28,
    Picnic = 29,
    MiniGameDemo = 40,
    Competition = 90,
    FreeRide = 91,
    Dressage = 92,
    Dressage_Competition = 93,
    StartPage = 94,
    GOD = 100,
    AnimationView = 200,
    ForVideo = 201,
    ContestPreparation = 202,
};

// The enumeration name ("Dressage_Competition"); a value without a name gives its number.
std::string SceneName(MirraSceneID id);

} // namespace studio
