#pragma once
// TrainingRoadPlayers: the scripted player's hands for the roads that live with the game's training
// scenes (the horse ring's and the free ride's), which cannot reach the program's player
// themselves: each hook is one of ScriptedPlayer's touches or its log of a direct call.

#include "app/roads/FreeRideRoad.h"
#include "app/roads/TrainingRoad.h"

namespace app {

class TrainingRoadPlayers {
public:
    static FreeRideRoad::Player FreeRide();
    static TrainingRoad::Player Training();
};

} // namespace app
