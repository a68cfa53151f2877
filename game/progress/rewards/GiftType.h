#pragma once
// GiftType: the kind of gift box a reward flow opens; it picks the box model, the bundle loaded when
// the caller gives none, and the analytics sent. Stored nowhere; the numbers are fixed.

#include <cstdint>
#include <string>

namespace game {

enum class GiftType : std::int32_t {
    LevelUp = 0,
    Competition = 1,
    Truck = 2,
    FashionMission = 3,
    DailyMission = 4,
    FreeRide = 5,
    Gift = 6,
    RvGift = 7,
    DressageRankSeason = 8,
    TapResearch = 9,
    None = 1000,
};

// The enumerator's name ("LevelUp"), "None" for a number outside the list.
std::string GiftTypeName(GiftType type);

} // namespace game
