#pragma once
// GameDDNAMissionStartedData: the analytics names of mission task types ("CompleteScene"), used as
// the "missionType" and "taskName" of mission events. Static.

#include "game/core/MissionType.h"

#include <string>

namespace game {

class GameDDNAMissionStartedData {
public:
    // The type's name; the number for a value without a name.
    static std::string FormatName(game::MissionType type);
};

} // namespace game
