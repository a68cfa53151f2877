#pragma once
// SelectHorseData: one candidate of the horse choice on the map, read from the design section
// "Locked horses cost in gems" (name, gem price, coin price, dialog index). lockId is the id of the
// candidate's body item, set when its model is built. Values owned by the map controller.

#include <string>

namespace game {

struct SelectHorseData {
    std::string name;
    int diamond = 0;
    int coin = 0;
    int dialogIndex = 0;
    int orderIndex = 0;
    std::string lockId;
};

} // namespace game
